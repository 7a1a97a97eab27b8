#pragma once

#include <string>
#include <vector>

#include "rules/bonus/base_bonus.hpp"

// The makers of the kinds of bonus, between which BonusLogic::ToBonusIns chooses. Each parses the
// item's arguments and makes its random choices; it yields null when nothing matches them.
namespace kalvor::BonusKinds {

using Arguments = std::vector<std::string>;

enum class SkillSource { RunPool, WholeTable };

// What a role becomes: growth_bonuses.cpp.
BonusPtr MakeMoneyBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeExpBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeTalentBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeTriggerBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeAttributeBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeMultiAttributeBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeExtendDantianBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeCommandBonus(const Arguments& a, const MapPlayerPtr& role);

// What a role gets to own: possession_bonuses.cpp.
BonusPtr MakeSkillBonus(const Arguments& a, const MapPlayerPtr& role);
template <SkillSource Source>
BonusPtr MakeSkillTypeBonus(const Arguments& a, const MapPlayerPtr& role);
template <SkillSource Source>
BonusPtr MakeSkillRareBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeCardBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeCardTagBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeCardRareBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeTeamMateBonus(const Arguments& a, const MapPlayerPtr& role);
BonusPtr MakeReplaceXinfaBonus(const Arguments& a, const MapPlayerPtr& role);

}  // namespace kalvor::BonusKinds
