#pragma once

#include <string_view>

#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "rules/bonus/bonus_card.hpp"

// A beginner's rules of thumb: what things seem worth to the hero, judged by what is printed on them. He knows no
// combinations and tries nothing out. A common one-star attack that suits him is worth 1.
namespace kalvor::Appraisal {

bool IsAttack(const cfg::Skill& skill);

/// On the board.
double OfSkill(const cfg::Skill& skill, const MapPlayer& hero);
double OfSkill(const SkillInstance& skill, const MapPlayer& hero);
/// The same, set against the room that it takes.
double ForItsRoom(double worth, const cfg::Skill& skill);
/// What getting one more would add: a place on the board, or a step towards three of a kind.
double OfGaining(const cfg::Skill& skill, const MapPlayer& hero);

/// Negative unless its board is larger than the hero's.
double OfInnerArt(const cfg::Xinfa& art, const MapPlayer& hero);
/// A lasting effect, by its description.
double OfEffect(std::string_view text, const MapPlayer& hero);
double OfCard(const BonusCard& card, const MapPlayer& hero);
double OfAnswer(std::string_view button, const MapPlayer& hero);

}  // namespace kalvor::Appraisal
