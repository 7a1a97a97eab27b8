// What happens when the hero, the context's source player, meets a figure on the map, its target player. A scene that
// comes to a result takes the figure off the map; one that the hero walks away from can be met again. What a chain of
// scenes must remember is in the run record. They are defined in encounters/.
#pragma once

#include "engine/core/task.hpp"
#include "interpreter/command_context.hpp"

namespace kalvor::Locations {

Task<> ForgetfulOldLadyInteraction(CommandContext context);
Task<> EncounterFlyingThief(CommandContext context);
Task<> InjuredDogEvent(CommandContext context);
Task<> LeisurelyOuyezi(CommandContext context);
Task<> StreetPerformanceEvent(CommandContext context);
Task<> ReincarnatedCicadaEvent(CommandContext context);
Task<> AnotherMeEvent(CommandContext context);
Task<> BeautyContestEvent(CommandContext context);
Task<> SecludedValleyEvent(CommandContext context);
Task<> XiaoyaoziTeachingEvent(CommandContext context);
Task<> CelestialCaveEvent(CommandContext context);

// ---- Chains

Task<> SwordMystery(CommandContext context);
Task<> SwordMystery2(CommandContext context);
Task<> SwordMystery3(CommandContext context);

Task<> ExcludedApprenticeEvent(CommandContext context);
Task<> ExcludedApprenticeReturnSkillEvent(CommandContext context);

Task<> MechanicalExperiment1(CommandContext context);
Task<> MechanicalExperiment2(CommandContext context);

Task<> BountyMissionEvent(CommandContext context);
Task<> BountyMissionBattleEvent(CommandContext context);
// Once the target of the open bounty has left the map, nobody can earn it.
void EndBountyOn(const MapPlayer& role);

// Offers the job, or takes the goods while it is open.
Task<> ZhenYuanCargoMission(CommandContext context);
// The job lapses once nobody on the map would take the goods: the recruiter stays for the three periods it allows.
void EndCargoJobOf(const MapPlayer& role);

}  // namespace kalvor::Locations
