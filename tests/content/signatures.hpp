#pragma once

// What the named things of the content take as arguments. A signature is a list of kinds, which ArgumentCheck knows.
// Those after "?" may be left out, and those after "*" repeat.

#include <map>
#include <string>
#include <string_view>

namespace kalvor {

using Signatures = std::map<std::string, std::string, std::less<>>;

// A registered command or condition that is not listed takes no arguments.
const Signatures& CommandSignatures();
const Signatures& ConditionSignatures();

const Signatures& BoardConditionSignatures();
const Signatures& BonusSignatures();
// Skill goods are listed by their first argument.
const Signatures& GoodsSignatures();
const Signatures& GrowthSignatures();

// Those of the battle come from docs/battle-effects.md.
const Signatures& RoleTriggerSignatures();
const Signatures& SkillTriggerSignatures();

}  // namespace kalvor
