#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

// A beginner's rules of thumb: what things seem worth to the hero, judged by what is printed on them. He knows no
// combinations and tries nothing out. A common one-star attack that suits him is worth 1.
class Appraisal {
 public:
  // For one decision: his attributes are read once.
  explicit Appraisal(const MapPlayer& hero);

  static bool IsAttack(const cfg::Skill& skill);

  // On the board.
  double OfSkill(const cfg::Skill& skill) const;
  double OfSkill(const SkillInstance& skill) const;
  // The same, set against the room that it takes.
  double ForItsRoom(const SkillInstance& skill) const;
  // What getting one more would add: a place on the board, or a step towards three of a kind.
  double OfGaining(const cfg::Skill& skill) const;

  // Negative unless its board is larger than the hero's.
  double OfInnerArt(const cfg::Xinfa& art) const;
  // A lasting effect, by its description.
  double OfEffect(std::string_view text) const;
  double OfCard(const BonusCard& card) const;
  double OfAnswer(std::string_view button) const;

 private:
  double OfWeakestPlaced() const;
  double Suitability(const cfg::Skill& skill) const;
  int Attribute(RoleProperty property) const { return attributes_.at(static_cast<std::size_t>(property)); }

  const MapPlayer& hero_;
  std::array<int, static_cast<std::size_t>(RoleProperty::Max)> attributes_{};
  RoleProperty best_ = RoleProperty::Bili;
  mutable std::optional<double> weakestPlaced_;
};

}  // namespace kalvor
