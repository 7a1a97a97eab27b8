#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// The proportions of a body.
struct Build {
  double size = 1;
  double girth = 1;
  double head = 1;
};

// How one role looks: an entry of Assets/Figures/avatars.json.
struct Avatar {
  std::string name;
  std::string label;
  Build build;
  // The choice for each slot: "hat" → "straw" wears the part "hat-straw".
  std::map<std::string, std::string> choices;
  // "robe" → "#5B8DB4".
  std::map<std::string, std::string> colours;

  // Empty where the slot is bare.
  std::string Choice(const std::string& slot) const;
  bool IsFourLegged() const { return choices.contains("tail"); }
};

namespace Avatars {

// In the order of their file.
const std::vector<Avatar>& All();
// Null for a name that is not listed.
const Avatar* Find(std::string_view name);
// A name that is not listed gets a passer-by, and always the same one.
Avatar Get(std::string_view name);

}  // namespace Avatars

}  // namespace kalvor
