#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/autoplay.hpp"
#include "interpreter/command_context.hpp"

namespace kalvor::fuzz {

// The hero steps twice on most cells: he walks there, and is then placed there.
inline constexpr int kStepsOfALap = 46;

const Autoplay& ShippedGame();

// Every short text of the tables: keys, names and arguments.
const std::vector<std::string>& ShippedWords();

// Random moves, for that many steps of the hero. `atWait` hears of each operation wait, counted from 0.
PlayOptions ShortPlay(int steps, std::function<void(int wait)> atWait = [](int) {});

// Runs a command as one of the run's tasks, to its end. What it raises is left in the log.
void RunCommand(const CommandContext& context, std::string name, std::vector<std::string> args);

// Asks for the texts that the windows show of the current run.
void DescribeRun();

}  // namespace kalvor::fuzz
