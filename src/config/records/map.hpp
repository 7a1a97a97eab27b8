#pragma once

#include "config/command.hpp"
#include "config/enums.hpp"
#include "config/trigger.hpp"

namespace kalvor::cfg {

struct Battle;
struct Event;
struct Role;

// A kind of place that a cell of the map can be.
struct Location {
  KALVOR_RECORD(Location);
  KALVOR_FIELD(int, Id);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(LocationType, Type);
  KALVOR_FIELD(TextList, Tags);
  KALVOR_FIELD(cfg::TriggerType, TriggerType);
  KALVOR_FIELD(TextList, StayEventPool);  // run when a command places the hero here
  KALVOR_FIELD(TextList, PassEventPool);  // run when he walks here
  KALVOR_FIELD(int, MaxLevel);
  KALVOR_FIELD(std::vector<int>, NeedExp);
  KALVOR_REFS(Event, StayEventPool);
  KALVOR_REFS(Event, PassEventPool);
};

struct MapEnemyMoveLogic {
  KALVOR_RECORD(MapEnemyMoveLogic);
  KALVOR_FIELD(int, MoveFrequency);    // rounds between moves; 0 never moves
  KALVOR_FIELD(std::string, MoveMin);  // steps, or "身法"
  KALVOR_FIELD(std::string, MoveMax);

  void CheckNumbers() const;
};

struct MapEnemyLvUpFunction {
  KALVOR_RECORD(MapEnemyLvUpFunction);
  KALVOR_FIELD(std::string, LvUpLogic);  // "WithMoveRound", "WithStep" or "WithPlayer"
  KALVOR_FIELD(std::string, LvUpArgvs);
};

struct MapNpcBattleType {
  KALVOR_RECORD(MapNpcBattleType);
  KALVOR_FIELD(std::string, BattleType);  // holds "经过", "停留" or both: when the role meets the hero
  KALVOR_FIELD(std::string, BattleKey);
  KALVOR_FIELD(std::string, BonusTag);
  KALVOR_FIELD(std::string, BonusFunc);
  KALVOR_FIELD(std::string, WinNpcInfluence);  // "消失" takes the beaten role off the map
  KALVOR_FIELD(std::string, WinPlayerInfluence);
  KALVOR_FIELD(std::string, LoseNpcInfluence);
  KALVOR_FIELD(std::string, LosePlayerInfluence);  // "跳过下回合" or "GAMEOVER"
  KALVOR_REF(Battle, BattleKey);
};

// A role that a run places on the map: an enemy, or an encounter when it needs no battle.
struct MapEnemy {
  KALVOR_RECORD(MapEnemy);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(std::string, Roledata);
  KALVOR_FIELD(bool, NeedBattle);
  KALVOR_FIELD(std::string, MeetEvent);
  KALVOR_FIELD(std::string, EventDesc);
  KALVOR_FIELD(int, StayXun);  // ten-day periods before an encounter leaves
  KALVOR_FIELD(MapEnemyMoveLogic, MoveLogic);
  KALVOR_FIELD(MapEnemyLvUpFunction, LvUpFunction);
  KALVOR_FIELD(cfg::MapNpcBattleType, MapNpcBattleType);
  KALVOR_REF(Role, Roledata);
  KALVOR_REF(Event, MeetEvent);
};

// A strategy card, played on the map from the hand.
struct MapCard {
  KALVOR_RECORD(MapCard);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(MapCardInitType, InitType);
  KALVOR_FIELD(MapCardEffectType, EffectType);
  KALVOR_FIELD(ConditionList, UnlockConditions);
  KALVOR_FIELD(std::string, Tag);
  KALVOR_FIELD_IN(int, Rare, kModest);
  KALVOR_FIELD_IN(int, Cost, kModest);  // against the deck's cost limit
  KALVOR_FIELD(int, MaxCount);          // copies in a deck
  KALVOR_FIELD(std::string, Frame);
  KALVOR_FIELD(std::string, Icon);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD(bool, CanUse);
  KALVOR_FIELD(CommandList, Commands);
};

// An item card of a role's card bag.
struct Card {
  KALVOR_RECORD(Card);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(std::string, Tag);
  KALVOR_FIELD_IN(int, Rare, kModest);
  KALVOR_FIELD_IN(int, MaxCount, kHoldings);  // copies that one role holds
  KALVOR_FIELD(std::string, Frame);
  KALVOR_FIELD(std::string, Icon);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(bool, CanUse);
  KALVOR_FIELD(CommandList, Commands);
};

struct MapBuff {
  KALVOR_RECORD(MapBuff);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::vector<MapBuffExecuteTime>, ExecuteTiming);  // when its count runs down
  KALVOR_FIELD(std::vector<Trigger>, Talenttriggers);
  KALVOR_FIELD(std::string, Desc);
};

// A figure that waits on a cell and then joins the hero for a while.
struct God {
  KALVOR_RECORD(God);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(std::string, Frame);
  KALVOR_FIELD(std::string, Icon);  // a character template
  KALVOR_FIELD(int, Time);          // rounds with the hero
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(std::vector<TriggerF>, Triggers);
  KALVOR_FIELD(TextList, SpawnDialog);
  KALVOR_FIELD(TextList, JoinDialog);
  KALVOR_FIELD(TextList, EndDialog);
  KALVOR_FIELD(TextList, LeaveMapDialog);
};

}  // namespace kalvor::cfg
