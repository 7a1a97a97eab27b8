/*
 * Answers the yes-or-no questions that content asks about the current run. RegisterConditions
 * hands the manager four groups of entries, each tying a Chinese and an English name to a
 * predicate over the condition's arguments. A typical predicate fetches one figure from the run or
 * its hero and passes it to Compare by way of OpNumber or NumberOp, which differ in the order in
 * which they expect operator and number. When a cell, faction or met role cannot be found, the
 * answer is false.
 */
#include "commands/conditions.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/numbers.hpp"
#include "run/rogue_like_manager.hpp"

namespace kalvor {
namespace {

using Args = const CommandArgs&;

GameRuntimeData& Run() { return GameRuntimeData::Instance(); }
// Dereferences the run's hero without a test, so the conditions built on it may be asked only once
// a hero is set.
MapPlayer& Hero() { return *Run().Zhujue(); }

// The actual value stands on the left of the operator. It serves int and float alike, and for
// floats "=" means exact equality.
template <class Number>
bool Compare(std::string_view op, Number actual, Number expected) {
  if (op == ">") return actual > expected;
  if (op == ">=") return actual >= expected;
  if (op == "<") return actual < expected;
  if (op == "<=") return actual <= expected;
  // Anything that is not one of the five operators ends here as false, "==" included, whatever the
  // numbers are.
  return op == "=" && actual == expected;
}

// Content writes a comparison in either order, from the argument `first` on: ">=", "3" or "3", ">=".
bool OpNumber(int actual, Args args, int first = 0) { return Compare(args.Text(first), actual, args.Int(first + 1)); }
// The order of writing does not turn the comparison round: "3", ">=" with an actual value of 5
// asks whether 5 >= 3. A `first` of 1 skips a leading key, as in "key", "3", ">=".
bool NumberOp(int actual, Args args, int first = 0) { return Compare(args.Text(first + 1), actual, args.Int(first)); }

// ---- The hero

// While level-ups are rewarded one by one, this is the level whose turn it is.
int RewardedLevel() { return Hero().Level - Run().PendingLevelUps; }

// A Fuyuan of 100 gives 4.4 + 0.8 = 5.2 before ToInt makes a whole number of it; a Fuyuan of 0
// starts from 0.8.
int BonusLevel() { return ToInt(static_cast<float>(Hero().GetFinalAttribute(RoleProperty::Fuyuan)) * 0.044f + 0.8f); }

bool CurrentRogueLikeLayer(Args args) {
  const RogueLikeManager& layers = RogueLikeManager::Instance();
  // Until the layers are initialised, the bonus level stands in for the current layer. A count of
  // arguments other than 2 is false before either is looked at.
  return args.Count() == 2 && NumberOp(layers.HasInit ? layers.CurrentLayer : BonusLevel(), args);
}

// The kind is a template argument, so each instance is a plain function that fits the table.
// Argument 0 is the number needed: 2 asks for two equipped skills of the kind, and 0 holds even
// with none.
template <bool (SkillInstance::*isOfKind)() const>
bool HasEquipped(Args args) {
  return std::ranges::count_if(Hero().EquippedSkills, isOfKind) >= args.Int(0);
}

// Takes the type word first and the number needed second, so the threshold is argument 1 here and
// not 0 as in HasEquipped.
bool PlayerEquipedSkillType(Args args) {
  const auto isOfType = [&](const SkillInstancePtr& skill) { return skill->IsTypeSkill(args.Text(0)); };
  return std::ranges::count_if(Hero().EquippedSkills, isOfType) >= args.Int(1);
}

// Looks through Skills, not EquippedSkills. The star is a lower bound, so a skill of star 3
// satisfies the test for 2 as well.
template <int star>
bool HasSpareSkill(Args) {
  return std::ranges::any_of(Hero().Skills, [](const SkillInstancePtr& skill) { return skill->Star >= star; });
}

bool AnyAttribute(Args args) {
  // Walks the numeric values from All to Max, both included, and stops at the first attribute that
  // passes. A property numbered outside these bounds would not be seen.
  for (int value = static_cast<int>(RoleProperty::All); value <= static_cast<int>(RoleProperty::Max); ++value) {
    if (OpNumber(Hero().GetFinalAttribute(static_cast<RoleProperty>(value)), args)) return true;
  }
  return false;
}

bool PlayerAttribute(Args args) {
  // The attribute's name is argument 0, so the operator is read from 1 and the number from 2.
  return OpNumber(Hero().GetFinalAttribute(EnumExtensions::ConvertToRoleProperty(args.Text(0))), args, 1);
}

bool PlayerHpPct(Args args) {
  // A share between 0 and 1 for health within its maximum: 30 of 120 is 0.25, which passes "<",
  // "0.3". The casts come before the division, since whole numbers would give 0 for any wounded
  // hero.
  const float share = static_cast<float>(Hero().Health) / static_cast<float>(Hero().MaxHealth());
  return Compare(args.Text(0), share, args.Float(1));
}

// ---- The world

bool BuildingLevel(Args args) {
  // An unknown id yields null and so false, even for a comparison such as "<" that a level of 0
  // would pass.
  const LocationInstance* cell = Run().MapInstance.GetLocationInstanceById(args.Int(0));
  return cell && NumberOp(cell->Level, args, 1);
}

// The field to compare is a template argument, so money, power and fame share this body. The
// arguments are faction, number, operator.
template <int ForceInstance::* value>
bool Faction(Args args) {
  const ForceInstance* faction = Run().GetForce(args.Text(0));
  return faction && NumberOp(faction->*value, args, 1);
}

bool CurrentMapNpc(Args args) {
  const MapPlayerPtr met = Run().GetPlayer(Run().CurrentMeetEnemyId);
  // The tests run from left to right: without a met role, or with one that has no enemy data, the
  // key is not reached.
  return met && met->MapEnemyData() && met->MapEnemyData()->Key == args.Text(0);
}

bool CellHolds(Args args) {
  const std::string& kind = args.Text(0);
  // A lambda, so that the coordinates are read only for the kinds that need them; other kinds can
  // be written without any.
  const auto position = [&] { return GridPos{args.Int(1), args.Int(2)}; };
  MapInstance& map = Run().MapInstance;
  if (kind == "空") return map.IsLocationEmptyCardAndNoPlayers(position());
  if (kind == "战斗") return map.HasEnemyInLocation(position());
  if (kind == "角色") return map.HasPlayerWithOutZhujueInLocation(position());
  // Any other kind holds without a look at the map.
  return true;
}

// The draw of affixes appends the key of the skill to the type words.
bool IsSkillOfType(Args args) {
  // The key is the last argument. The max keeps the index at 0 when there are no arguments, where
  // Count() - 1 would be -1.
  const cfg::Skill* skill = ConfigTables::Tables().TbSkills.Get(args.Text(std::max(args.Count() - 1, 0)), 1);
  const auto describesSkill = [&](const std::string& word) { return TableExtensions::IsTypeSkill(*skill, word); };
  // The null test must stay in front, because describesSkill dereferences the skill. One fitting
  // word is enough: with "A", "B", key the answer is true if the skill is of type A or of type B.
  return skill && std::ranges::any_of(args.All(), describesSkill);
}

void RegisterConstants(ConditionManager& conditions) {
  conditions.Register({
      {"永远为真", "IsTrue", [](Args args) { return args.Count() > 0; }},
      {"永远为假", "AlwaysFalse", [](Args) { return false; }},
      {"强制触发", "ForceTrue", [](Args) { return true; }},
      {"街道", "Street", [](Args args) { return args.Text(0) == "街道"; }},
      {"技能类型", "SkillType", IsSkillOfType},
  });
}

// Mind the order of arguments when adding or using entries: the counter takes key, number,
// operator, whereas the KeyValue comparisons take key, operator, number.
void RegisterProgress(ConditionManager& conditions) {
  conditions.Register({
      {"当前回合", "CurrentRound", [](Args args) { return OpNumber(Run().CurrentRound, args); }},
      {"当前旬", "CurrentXun", [](Args args) { return OpNumber(Run().CurrentXun, args); }},
      {"旬数", "XunGreatOrEqual", [](Args args) { return OpNumber(Run().CurrentXun, args); }},
      {"当前关数", "CurrentRogueLikeLayer", CurrentRogueLikeLayer},
      {"难度等级", "HardLevel", [](Args args) { return OpNumber(Run().GetKeyValueInt("难度"), args); }},
      {"计数器", "Counter", [](Args args) { return NumberOp(Run().GetCounter(args.Text(0)), args, 1); }},
      {"系统设定", "GameSettingContains", [](Args args) { return Run().KeyValues.Contains(args.Text(0)); }},
      {"无系统设定", "GameSettingNotContains", [](Args args) { return !Run().KeyValues.Contains(args.Text(0)); }},
      {"比较KeyValue", "CompareKeyValue",
       [](Args args) { return OpNumber(Run().GetKeyValueInt(args.Text(0)), args, 1); }},
      {"旬比较KeyValue", "CompareKeyValueWithXun",
       [](Args args) {
         // Compares the time passed since the xun stored under the key: stored 9 and current 12
         // give 3, which passes ">=", "3".
         return OpNumber(SaturatingSub(Run().CurrentXun, Run().GetKeyValueInt(args.Text(0))), args, 1);
       }},
      {"已完成", "ShouldFinish", [](Args args) { return Run().MapStories.Contains(args.Text(0)); }},
      {"未完成", "ShouldNotFinish", [](Args args) { return !Run().MapStories.Contains(args.Text(0)); }},
      {"技能历经战斗次数", "SkillUsedTimes",
       [](Args args) { return OpNumber(Run().GetSkillUseCount(args.Text(0)), args, 1); }},
      {"成就解锁", "AchievementUnlocked",
       [](Args args) { return GlobalSaveData::Instance().IsAchievementFinished(args.Text(0)); }},
  });
}

// The level conditions go through RewardedLevel: a hero of level 12 with 2 level-ups pending is
// judged as level 10. The parity test compares the remainder with argument 0, so 1 asks for odd
// and 0 for even.
void RegisterHero(ConditionManager& conditions) {
  conditions.Register({
      {"主角Key", "PlayerKey", [](Args args) { return Hero().Key == args.Text(0); }},
      {"主角等级", "PlayerLevel", [](Args args) { return NumberOp(RewardedLevel(), args); }},
      {"主角等级奇数", "PlayerLevelOdd", [](Args args) { return RewardedLevel() % 2 == args.Int(0); }},
      {"奖励等级", "BonusLevel", [](Args args) { return args.Count() == 2 && NumberOp(BonusLevel(), args); }},
      {"玩家金钱", "PlayerMoney", [](Args args) { return OpNumber(Hero().Money(), args); }},
      {"主角生命百分比", "PlayerHpPct", PlayerHpPct},
      {"主角属性", "PlayerAttribute", PlayerAttribute},
      {"任意属性", "AnyAttribute", AnyAttribute},
      {"主角拥有天赋", "HasTalent", [](Args args) { return Hero().HasTalent(args.Text(0)); }},
      {"主角拥有词条", "HasTrigger", [](Args args) { return Hero().HasTrigger(args.Text(0)); }},
      {"主角丹田填满", "PlayerXinfaFull", [](Args) { return Hero().Dantian.IsAllBlockFilled(); }},
      {"主角装备技能类型", "PlayerEquipedSkillType", PlayerEquipedSkillType},
      {"主角具备护盾技能", "PlayerEquipedHudunSkill", HasEquipped<&SkillInstance::IsHudunSkill>},
      {"主角具备治疗技能", "PlayerEquipedHealSkill", HasEquipped<&SkillInstance::IsHealSkill>},
      {"主角具备多重攻击技能", "PlayerEquipedMultiAttackSkill", HasEquipped<&SkillInstance::IsMultiAttackSkill>},
      {"拥有2星及以上技能", "HasSkillAboveLevel2", HasSpareSkill<2>},
      {"拥有3星及以上技能", "HasSkillAboveLevel3", HasSpareSkill<3>},
  });
}

void RegisterWorld(ConditionManager& conditions) {
  conditions.Register({
      {"地图NPC", "CurrentMapNpc", CurrentMapNpc},
      {"地点", "Location", CellHolds},
      {"建筑等级", "BuildingLevel", BuildingLevel},
      {"势力金钱", "FactionMoney", Faction<&ForceInstance::Money>},
      {"势力值", "FactionValue", Faction<&ForceInstance::Power>},
      {"玩家势力声望", "PlayerFactionFame", Faction<&ForceInstance::Fame>},
  });
}

}  // namespace

void RegisterConditions(ConditionManager& conditions) {
  RegisterConstants(conditions);
  RegisterProgress(conditions);
  RegisterHero(conditions);
  RegisterWorld(conditions);
}

}  // namespace kalvor
