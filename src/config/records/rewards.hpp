#pragma once

#include "config/command.hpp"
#include "config/enums.hpp"
#include "config/trigger.hpp"

namespace kalvor::cfg {

// One reward: a bonus kind word and its arguments.
struct BonusSelectItem {
  KALVOR_RECORD(BonusSelectItem);
  KALVOR_FIELD(std::string, Type);
  KALVOR_FIELD(TextList, Argvs);

  void CheckNumbers() const;
};

struct BonusContainer {
  KALVOR_RECORD(BonusContainer);
  KALVOR_FIELD(BonusSelectItem, Bonus);
  KALVOR_FIELD_IN(int, Cnt, kModest);  // places in the weighted pool
  KALVOR_FIELD(std::string, Weight);   // an integer, or "ByLevel#addend#factor#min#max"
  KALVOR_FIELD(ConditionList, Condition);
};

// The requests for which a collection is a candidate; both levels count.
struct BonusSwitchType {
  KALVOR_RECORD(BonusSwitchType);
  KALVOR_FIELD(std::string, BonusTag);
  KALVOR_FIELD(int, BonusLvMin);
  KALVOR_FIELD(int, BonusLvMax);
};

// One card of a reward offer.
struct BonusCollection {
  KALVOR_RECORD(BonusCollection);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(std::string, Icon);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(std::string, ExtraDesc);
  KALVOR_FIELD(int, Weight);
  KALVOR_FIELD(BonusSwitchType, BonusSwitch);
  KALVOR_FIELD(std::string, BonusType);  // the offer mode, with an optional ":count"
  KALVOR_FIELD(std::vector<BonusContainer>, Container);
};

struct Goods {
  KALVOR_RECORD(Goods);
  KALVOR_FIELD(std::string, GoodsType);  // "skill", "trigger", "replaceInternalSkill" or "teammate"
  KALVOR_FIELD_IN(int, Cnt, kModest);    // places in the weighted pool
  KALVOR_FIELD(std::string, Weight);     // an integer, or "SkillRare#rarity#0#factor"
  KALVOR_FIELD(TextList, Argvs);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD(int, Price);

  void CheckNumbers() const;
};

struct Shop {
  KALVOR_RECORD(Shop);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(int, GoodsLength);  // offers drawn at each opening
  KALVOR_FIELD(std::vector<Goods>, GoodsList);
};

// A piece of equipment.
struct Item {
  KALVOR_RECORD(Item);
  KALVOR_FIELD(std::string, Id);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(std::string, Icon);
  KALVOR_FIELD(ItemType, Type);
  KALVOR_FIELD_IN(int, Rare, kModest);
  KALVOR_FIELD(std::string, Tag);
  KALVOR_FIELD(int, Value);
  KALVOR_FIELD(std::vector<Trigger>, Equiptriggers);
};

// Bought with inheritance points before a run.
struct InheritItem {
  KALVOR_RECORD(InheritItem);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(TextList, MutexInherit);  // what cannot be chosen after this one
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(std::string, ExtraDesc);
  KALVOR_FIELD_IN(int, Cost, kModest);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD(std::string, BonusType);
  KALVOR_FIELD(std::vector<BonusContainer>, Container);
  KALVOR_REFS(InheritItem, MutexInherit);
};

struct AchievementUnlocks {
  KALVOR_RECORD(AchievementUnlocks);
  KALVOR_FIELD(AchievementUnlockType, Type);
  KALVOR_FIELD(std::string, Value);  // the amount, for the kinds that grant one
};

struct Achievement {
  KALVOR_RECORD(Achievement);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(AchievementType, Type);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD(AchievementUnlocks, Unlock);
  KALVOR_FIELD(std::string, HintInfo);  // spoken when it is unlocked
};

}  // namespace kalvor::cfg
