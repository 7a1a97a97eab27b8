#pragma once

#include <span>
#include <string>

#include "autoplay/autoplay.hpp"

namespace kalvor {

// What the command line of kalvor_autoplay asks for.
struct Arguments {
  int runs = 1;
  bool report = false;
  PlayOptions play;
};

extern const char kAutoplayUsage[];

// Raises std::invalid_argument, naming the word, for anything it does not understand. `trace` becomes the trace.
Arguments ParseArguments(std::span<char* const> words, std::function<void(std::string_view)> trace);

// The command line that plays this one run again.
std::string HowToRepeat(const PlayOptions& play);

}  // namespace kalvor
