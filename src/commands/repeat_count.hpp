#pragma once

#include "config/bounds.hpp"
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

}  // namespace kalvor
