#pragma once

// Every record. The rows of tables and what is nested in them are written with `cfg::` (`cfg::Skill`,
// `cfg::TriggerEvent`), which sets them apart from the things of a run. The enumerations, `Command`,
// `Condition`, `Trigger`, `SkillEffectTrigger`, `TriggerF` and `BlockShape` need no prefix.

#include "config/records/battles.hpp"
#include "config/records/events.hpp"
#include "config/records/map.hpp"
#include "config/records/rewards.hpp"
#include "config/records/roles.hpp"
#include "config/records/skills.hpp"
#include "config/records/values.hpp"
