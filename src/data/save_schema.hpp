/*
 * Gives each saved type one overload of Fields that lists its persisted members, and the static
 * type of `self` picks the overload. The same list serves a const object being written and a
 * mutable one being filled, so both directions agree on names and order. The visitor `field` must
 * accept a plain call and also offer Nullable and WriteOnly. Nothing here descends by itself: a
 * member such as Players is handed over whole, and a visitor reaches the elements' own members
 * through the overload for their type.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "data/game_runtime_data.hpp"
#include "data/global_save_data.hpp"

namespace kalvor {

// The match is exact once const is stripped: `auto&` deduces either GameRuntimeData or const
// GameRuntimeData, and both satisfy MaybeConst<GameRuntimeData>. A class derived from it does not,
// so a new saved type needs a list of its own.
template <class T, class Type>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Type>;

// What a save holds of each type, in the order of the file. Writing and reading both walk these
// lists, calling `field(name, member)`. Renaming a field here breaks the players' saves.
struct SaveSchema {
// The saved key is the member's spelling: FIELD(Level) becomes field("Level", self.Level). Members
// saved under another key, or needing another way in, are written out in full.
#define FIELD(name) field(#name, self.name)

  static void Fields(MaybeConst<GameRuntimeData> auto& self, auto& field) {
    FIELD(CurrentRound);
    FIELD(CurrentXun);
    FIELD(Dice);
    FIELD(Players);
    FIELD(CurrentPlayerId);
    FIELD(MapInstance);
    FIELD(MapStories);
    FIELD(TeamMates);
    FIELD(CurrentMeetEnemyId);
    FIELD(ExecutedTriggerEvents);
    FIELD(ExecutedXunEvents);
    FIELD(KeyValues);
    FIELD(Forces);
    FIELD(InheritItems);
    FIELD(Tasks);
    FIELD(CurrentXunTriggers);
    // This key has a capital L that the similar key in the GlobalSaveData list lacks. Both come
    // straight from member names, so making the spellings agree would change a saved key.
    FIELD(UnLockedSkillCardPackages);
    FIELD(LevelUpSelectBonus);
    FIELD(LifeCount);
    FIELD(LifeCost);
    FIELD(SkillBagSize);
    FIELD(DeckCostMaxPoint);
    FIELD(EnemyScore);
    FIELD(PendingLevelUps);
    FIELD(IsWaitingForOperation);
  }

  static void Fields(MaybeConst<GlobalSaveData> auto& self, auto& field) {
    FIELD(KeyValues);
    FIELD(UnlockedSkillCardPackages);
    FIELD(AchievementPoints);
    FIELD(UnlockedAchievements);
  }

  static void Fields(MaybeConst<MapPlayer> auto& self, auto& field) {
    FIELD(Id);
    FIELD(Key);
    FIELD(PlayerName);
    FIELD(Level);
    FIELD(Exp);
    FIELD(MapEnemyKey);
    FIELD(LastMoveRound);
    FIELD(MoveSteps);
    FIELD(MoveRounds);
    FIELD(EnemyStayXun);
    FIELD(TotalMoveSteps);
    FIELD(TotalMoveRounds);
    FIELD(SkipNextRound);
    FIELD(Health);
    FIELD(Mp);
    FIELD(PlayerTypeInt);
    // Written out because FIELD(money_) would save the key as "money_" instead of "_money"; the
    // same goes for the next line.
    field("_money", self.money_);
    field("_potential", self.potential_);
    FIELD(BaseAttributes);
    FIELD(AdjustAttributes);
    FIELD(EquippedXinfa);
    FIELD(EquippedSkills);
    FIELD(EquipmentKeys);
    FIELD(Skills);
    // The three equipment slots go through Nullable, which lets a visitor treat an absent value
    // differently from an ordinary member.
    field.Nullable("Weapon", self.Weapon);
    field.Nullable("Armor", self.Armor);
    field.Nullable("Accessory", self.Accessory);
    FIELD(ItemsKeys);
    FIELD(TalentsKeys);
    FIELD(Dantian);
    FIELD(CurrentLocation);
    FIELD(IsClockwise);
    // IsPlayer() is computed by a call, so there is no member that a load could put the value back
    // into.
    field.WriteOnly("IsPlayer", self.IsPlayer());
    FIELD(LastGetBonus);
    FIELD(ForceKey);
    FIELD(HandCards);
    FIELD(Deck);
    FIELD(DiscardPile);
    FIELD(CardList);
    FIELD(GodsRoundLeft);
    FIELD(Buffs);
    FIELD(PersistentTriggersMap);
  }

  static void Fields(MaybeConst<MapInstance> auto& self, auto& field) {
    FIELD(MapId);
    FIELD(MapName);
    FIELD(Width);
    FIELD(Height);
    FIELD(Locations);
  }

  static void Fields(MaybeConst<LocationInstance> auto& self, auto& field) {
    FIELD(LocationInstanceId);
    FIELD(LocationId);
    FIELD(OriginLocationId);
    FIELD(LocationName);
    FIELD(Level);
    FIELD(Position);
    FIELD(Owner);
    FIELD(Neighbors);
    FIELD(ClockwiseLocation);
    FIELD(PreviousLocation);
    field.Nullable("God", self.God);
    FIELD(CardList);
    FIELD(TriggersMap);
  }

  static void Fields(MaybeConst<LocationTriggerInstance> auto& self, auto& field) {
    FIELD(Key);
    FIELD(StayTurn);
    FIELD(Triggers);
    FIELD(TriggerParseToEnemy);
  }

  static void Fields(MaybeConst<LocationGod> auto& self, auto& field) {
    FIELD(Key);
    FIELD(Rounds);
  }

  static void Fields(MaybeConst<Dantian> auto& self, auto& field) {
    FIELD(dantian);
    FIELD(Width);
    FIELD(Height);
    FIELD(OwnerId);
    FIELD(Xinfa);
    FIELD(ExpandedBlocksPos);
    // Dantian::OnSave derives this from Owner. The key begins with an underscore here, while
    // DantianBlockInstance saves its member of the same name as "OwnerUUID"; the two lists cannot
    // share a line.
    field("_ownerUUID", self.ownerUUID_);
  }

  static void Fields(MaybeConst<DantianBlockInstance> auto& self, auto& field) {
    FIELD(Status);
    FIELD(Type);
    field("OwnerUUID", self.ownerUUID_);
    FIELD(X);
    FIELD(Y);
    FIELD(UUID);
  }

  // Owner and SkillCounter are not saved: the owner is represented by OwnerId, and the counter
  // concerns only the current battle.
  static void Fields(MaybeConst<SkillInstance> auto& self, auto& field) {
    FIELD(Key);
    FIELD(Star);
    FIELD(MultipleCastCnt);
    FIELD(IsEquipped);
    FIELD(OwnerId);
    FIELD(Triggers);
    FIELD(UUID);
  }

  static void Fields(MaybeConst<XinfaInstance> auto& self, auto& field) {
    FIELD(Key);
    FIELD(Level);
    FIELD(IsEquipped);
    FIELD(OwnerId);
  }

  static void Fields(MaybeConst<Trigger> auto& self, auto& field) {
    FIELD(Key);
    FIELD(Value);
  }

  static void Fields(MaybeConst<ForceInstance> auto& self, auto& field) {
    FIELD(Key);
    FIELD(Power);
    FIELD(Fame);
    FIELD(ActiveMapTasks);
    FIELD(Money);
    FIELD(FinishedMapTasks);
  }

  static void Fields(MaybeConst<TaskInstance> auto& self, auto& field) {
    FIELD(TaskId);
    FIELD(TaskName);
    FIELD(TaskDesc);
    field.Nullable("TaskBonus", self.TaskBonus);
    FIELD(TaskDescKeys);
  }

  static void Fields(MaybeConst<MapCardInstance> auto& self, auto& field) {
    FIELD(CardId);
    FIELD(CardType);
  }

  static void Fields(MaybeConst<GridPos> auto& self, auto& field) {
    FIELD(x);
    FIELD(y);
  }

  // The empty list is deliberate in effect: a visitor that descends into the Dice member of
  // GameRuntimeData still finds an overload and simply visits nothing.
  static void Fields(MaybeConst<Dice> auto&, auto&) {}

#undef FIELD
};

}  // namespace kalvor
