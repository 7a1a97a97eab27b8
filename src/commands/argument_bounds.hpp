#pragma once

#include "config/levels.hpp"
#include "engine/core/text.hpp"
#include "interpreter/command_args.hpp"

namespace kalvor {

// An argument that says how often something is done or made. A slip of the pen there raises a CommandError, where it
// would else freeze the game or eat its memory. The tables' own counts have the same ceiling.
inline int RepeatCount(const CommandArgs& args, int index) {
  constexpr int kMost = cfg::kMostRepeats;
  const int count = args.Int(index);
  if (count > kMost) args.Fail(Format("argument {0} is above {1}", index + 1, kMost));
  return count;
}

// A level that a command gives, or how far it moves one: beyond the tables' bound it raises a CommandError.
inline int LevelArgument(const CommandArgs& args, int index) {
  const cfg::Bounds bounds = cfg::kLevels;
  const int level = args.Int(index);
  if (!bounds.Hold(level))
    args.Fail(Format("argument {0} is not within {1} to {2}", index + 1, bounds.least, bounds.most));
  return level;
}

}  // namespace kalvor
