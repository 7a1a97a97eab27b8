#!/usr/bin/env bash
# Starts the real program (the first argument) in ways that must end it at once.
set -u
kalvor=$(readlink -f "$1")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home XDG_CONFIG_HOME=$home XDG_CACHE_HOME=$home XDG_RUNTIME_DIR=$home
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# expect STATUS TEXT ARGUMENTS...
expect() {
  local status=$1 text=$2 output
  shift 2
  output=$(timeout 60 "$kalvor" "$@" 2>&1)
  if [ $? != "$status" ] || [[ $output != *"$text"* ]]; then
    echo "kalvor $*: expected status $status and '$text', got: $output"
    exit 1
  fi
}

expect 0 "--scene" --help
expect 1 "Unknown option" --fly
expect 1 "Unknown scene 'Moon'" --scene Moon

mkdir "$home/Assets"
cp -r "$(dirname "$0")/../../Assets/OutputDatas" "$home/Assets"
echo '[{}]' >"$home/Assets/OutputDatas/kalvor_tbrole.json"
KALVOR_ASSETS=$home/Assets expect 1 "kalvor_tbrole.json, record"
# Offscreen there is nobody to close a window: the reason goes to the standard error alone.
errors=$(KALVOR_ASSETS=$home/Assets timeout 60 "$kalvor" 2>&1 >/dev/null)
if [[ $errors != *"配置表加载失败: kalvor_tbrole.json, record 1, field key"* ]]; then
  echo "kalvor with a broken table: expected the reason on the standard error, got: $errors"
  exit 1
fi
