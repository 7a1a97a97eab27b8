#pragma once

#include <string>
#include <vector>

namespace kalvor {

// What on the stage breaks the look's rules, a line for each: text that is too small, cut short or spilling out of its
// label, a button too small for a thumb, a window with several cinnabar buttons.
std::vector<std::string> LayoutFaults();

}  // namespace kalvor
