#pragma once

// The ranges of the numbers in the tables that size a loop or a list. They are wide for any content; beyond them a slip
// of the pen would freeze the game or eat its memory, so the tables that hold one are refused when they load.

#include <limits>
#include <string_view>

namespace kalvor::cfg {

struct Bounds {
  int least = std::numeric_limits<int>::min();
  int most = std::numeric_limits<int>::max();

  constexpr bool Hold(int value) const { return value >= least && value <= most; }
};

// How often a thing is done at once: the attacks of a cast, the cells of a board expansion, the steps of a move. The
// repeat counts of commands and the repeats of a cast stop at the same number.
inline constexpr int kMostRepeats = 100;
inline constexpr Bounds kRepeats{0, kMostRepeats};
// The affixes drawn for a new skill; -1 leaves their number to chance.
inline constexpr Bounds kAffixes{-1, kMostRepeats};
// How many of a thing a role may hold: copies of a card, skills in the bag, chances after a defeat.
inline constexpr Bounds kHoldings{0, 1000};
// Rarities, stars, costs and places in a weighted pool, which are counted out, summed and compared.
inline constexpr Bounds kModest{-1000, 1000};

// Raise a ConfigFormatError for a number outside `bounds`.
void RequireWithin(Bounds bounds, int value);
// A number written in a text, such as the argument of a reward. Text that is no whole number is left to its reader.
// `field` names the place in the record: "argvs[2]".
void RequireWithin(Bounds bounds, std::string_view text, std::string_view field);

}  // namespace kalvor::cfg
