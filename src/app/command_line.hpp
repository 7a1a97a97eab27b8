#pragma once

#include <optional>

namespace kalvor {

struct DevelopmentScene;

struct CommandLine {
  // Set when the game is not to start: the help or the error has been printed.
  std::optional<int> exitCode;
  // Null for the ordinary game.
  const DevelopmentScene* scene = nullptr;
};

// Call it before the application exists; it needs no display.
CommandLine ReadCommandLine(int argc, char** argv);

}  // namespace kalvor
