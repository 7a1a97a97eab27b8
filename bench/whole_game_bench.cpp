#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "data/map_player.hpp"
#include "run/map_game_manager.hpp"
#include "support/screen/screen_player.hpp"

namespace kalvor {
namespace {

qint64 FramesLogged(const QString& home) {
  qint64 frames = 0;
  for (const QFileInfo& entry : QDir(home + "/kalvor/logs").entryInfoList(QDir::Files)) {
    if (QFile log(entry.filePath()); log.open(QIODevice::ReadOnly)) frames += log.readAll().count("Frame rendered");
  }
  return frames;
}

// The real program as a new user starts it, from its launch to the last frame that its title needs.
void StartToTitle(benchmark::State& state) {
  constexpr int kQuietMilliseconds = 1000;
  constexpr int kMostMilliseconds = 10000;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kalvor");
  for (auto _ : state) {
    const QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
      environment.insert(folder, home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");  // A line for every frame.

    QProcess game;
    game.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    game.start(program.c_str(), QStringList());
    qint64 frames = 0, lastFrame = 0;
    while (clock.elapsed() < (frames ? lastFrame + kQuietMilliseconds : kMostMilliseconds) &&
           !game.waitForFinished(2)) {
      if (const qint64 logged = FramesLogged(home.path()); std::exchange(frames, logged) != logged)
        lastFrame = clock.elapsed();
    }
    game.kill();
    game.waitForFinished();
    if (!lastFrame) return state.SkipWithError("The game drew no frame.");
    state.SetIterationTime(static_cast<double>(lastFrame) / 1000);
  }
}
BENCHMARK(StartToTitle)->Name("Start/Title")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

double Megabytes(const QByteArray& field) {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  const QByteArray text = status.readAll();
  return std::atof(text.constData() + text.indexOf(field) + field.size()) / 1024;
}

// Runs one after another in the real windows at 1920×1080: the resident megabytes back on the title after each, and
// their peak. The figures are the whole process's, so run this one alone.
void MemoryOverRuns(benchmark::State& state) {
  const FreshProcess process;
  const LogSubscription keepsTheConsoleQuiet([](const LogMessage&) {});
  Screen screen;
  OpenTitle(screen);
  ScreenPlayer player(screen, ScreenPlayer::Hand::Mouse, 1);
  int runs = 0;
  for (auto _ : state) {
    player.PlayUntil(ScreenPlayer::IsAtRest);
    // Every other hero is made strong enough to see the ending.
    if (runs % 2 == 0) MapGameManager::CurrentPlayer()->AdjustAttribute(RoleProperty::Bili, 1000);
    if (!player.PlayUntil(ScreenPlayer::IsAtTitle)) return state.SkipWithError("A run found no way on.");
    state.counters[Format("MB{0}", runs++)] = Megabytes("VmRSS:");
    state.counters["rounds"] += MapGameManager::CurrentRound();
  }
  state.counters["MBpeak"] = Megabytes("VmHWM:");
  UIManager::Instance().CloseAllWindows();
}
BENCHMARK(MemoryOverRuns)->Name("Memory/TenRuns")->Unit(benchmark::kSecond)->Iterations(10);

}  // namespace
}  // namespace kalvor
