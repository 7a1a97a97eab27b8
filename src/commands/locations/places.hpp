// What happens where the hero passes or stays. Each acts on the context's source player; one that yields false stops
// the rest of its command list. They are defined in places/.
#pragma once

#include "engine/core/task.hpp"
#include "interpreter/command_args.hpp"
#include "interpreter/command_context.hpp"

namespace kalvor::Locations {

// ---- The open road

Task<> CityGate(CommandContext context);
Task<> StreetWalk(CommandContext context);
// Each argument is an attribute's word, "#", and "金钱" or "经验".
Task<bool> StreetStay(CommandContext context, CommandArgs args);
Task<> RandomEventLowBenefit(CommandContext context);
Task<> EmptyLandInteraction(CommandContext context);
Task<> SpecialLocationStay(CommandContext context);
Task<> LevelUpLocation(CommandContext context);
Task<> AnimalHomeLandPass(CommandContext context);
Task<> AnimalHomelandStay(CommandContext context);

// ---- Buildings. False in the wrong kind of place; the inn and the tavern when the hero cannot pay.

// The sect's key, the text of its trial, and the tags of that trial's reward.
Task<bool> SectInteraction(CommandContext context, CommandArgs args);
Task<bool> InnInteraction(CommandContext context);
Task<bool> TavernInteraction(CommandContext context);
Task<> ArenaInteraction(CommandContext context);
Task<> GamblingHouseInteraction(CommandContext context);
Task<bool> BuildTrainingGym(CommandContext context);
Task<bool> TrainingGymInteraction(CommandContext context);
Task<bool> MartialArtsHallStayInteraction(CommandContext context);
Task<> MechanismManChallenge(CommandContext context);

// ---- Shops. False when the tables lack the shop.

Task<bool> GroceryStoreInteraction(CommandContext context);
Task<> PawnshopInteraction(CommandContext context);
Task<> BlacksmithStoreInteraction(CommandContext context);
Task<> OpenRandomShop(CommandContext context);
Task<bool> OldFriendShopPass(CommandContext context);
Task<bool> AngelShopPass(CommandContext context);
Task<bool> DemonKingShopPass(CommandContext context);
// Settles the ten-day period first.
Task<bool> InitLocationPass(CommandContext context);
// Afterwards the hero's cell is again what it was at the start.
Task<bool> OpenXunPassShop(CommandContext context);

// ---- Enemies

Task<> MonsterSpawnPointStayInteraction(CommandContext context);
Task<bool> MonsterSpawnPointPassInteraction(CommandContext context);
// Map enemy keys between "|"; a level or "player_level"; then optionally "rand", "player", "coordinates" with x and y,
// or "player_distance" with a direction (1 is clockwise) and a number of steps.
Task<bool> GenerateMapEnemy(CommandContext context, CommandArgs args);
Task<bool> GenerateMapElite(CommandContext context, CommandArgs args);

// ---- Tasks

Task<> YamenInteraction(CommandContext context);
// False while the hero has an escort job already.
Task<bool> BiaoJuInteraction(CommandContext context);
// Id, name and description.
Task<bool> GenTemporaryTask(CommandContext context, CommandArgs args);
// False when no task has that id.
Task<bool> FinishTask(CommandContext context, CommandArgs args);
// A hunt or an escort ends unfinished once the last role that could finish it has left the map: the yamen and the
// agency give the next only after the last.
void EndErrandsOf(const MapPlayer& role);

// ---- Branches

// Plays one entry of the set of that key, each at most once a run. False when none is left.
Task<bool> EventSet(CommandContext context, CommandArgs args);
// An attribute's word, the number of dice, the target, and the stories of success and of failure.
Task<bool> AttributeCheckPlot(CommandContext context, CommandArgs args);
// The same with two events.
Task<bool> AttributeCheckEvent(CommandContext context, CommandArgs args);

}  // namespace kalvor::Locations
