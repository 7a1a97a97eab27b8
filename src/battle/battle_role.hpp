#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_flags.hpp"
#include "battle/fwd.hpp"
#include "battle/skill_layout.hpp"
#include "battle/traced_value.hpp"
#include "data/map_player.hpp"

namespace kalvor {

// One value for every RoleProperty, All and Max included.
class AttributeValues {
 public:
  static constexpr int kCount = static_cast<int>(RoleProperty::Max) + 1;

  int& operator[](RoleProperty property) { return values_.at(static_cast<std::size_t>(property)); }
  int operator[](RoleProperty property) const { return values_.at(static_cast<std::size_t>(property)); }
  int Sum() const;

 private:
  std::array<int, kCount> values_{};
};

// One fighter in one battle, with its own copies of health, inner force and attributes: its owner is never changed.
// A fighter that enters a battle is held by a BattleRolePtr.
//
// Windows also make throw-away fighters to preview the formulas. A fighter reads its owner's board only once,
// so make a new one after any change to the role.
class BattleRole : public std::enable_shared_from_this<BattleRole> {
 public:
  static constexpr float kFullGauge = 100;

  BattleRole(MapPlayerPtr mapPlayer, bool isLeft);

  const kalvor::Dantian& Dantian() const { return Owner->Dantian; }
  const std::string& PlayerName() const { return Owner->PlayerName; }
  // The owner's maxima, which do not grow in battle.
  int CurMaxHp() const { return Owner->MaxHealth(); }
  int CurMaxMp() const { return Owner->MaxMp(); }
  bool IsDead() const { return CurHp < 1; }
  // In whole percent.
  int HpRate() const;
  int MpRate() const;
  // From 0 to 1; 0 without a maximum.
  float HpShare() const;
  float LostHpShare() const;
  std::string GetDescription() const;

  // ---- Health, inner force, shield and gauge. Each yields the value given, not the change made.

  int ChangeHp(int value);
  int ChangeMp(int value);  // Inner force may exceed its maximum.
  int ChangeHuDun(int value);
  void ChangeSp(float value);
  // One tick of the gauge, which may carry it beyond full.
  void AddSp(float spAddRate);

  // ---- Attributes

  int GetAttribute(RoleProperty property) const { return Attributes[property]; }
  int GetCurAttribute(RoleProperty property) const;
  // For the rest of the battle, and not below 0.
  void TryChangeCurAttribute(RoleProperty property, int changeValue);
  // Until the fighter's action ends.
  void ChangeSingleRoundAttribute(RoleProperty property, int value);
  void ClearSingleRoundAttributes() { CurrentAttributesSingleRound = {}; }
  // Gengu wins every tie that it is part of.
  RoleProperty GetMaxAttribute() const;
  int GetMaxAttributePoint() const { return GetCurAttribute(GetMaxAttribute()); }

  // ---- Skills

  // The head of the queue, or null.
  SkillInstancePtr CurrentSkill() const { return SkillSequence.empty() ? nullptr : SkillSequence.front(); }
  void ResetSkillQueue();
  // The place of the skill being cast in this action, from 1. Its repeats share it.
  int CastPosition() const { return CountOf(UsedSkills) + 1; }
  // By key, so a copy finds its original; -1 when there is none.
  int GetSkillIndexInEquippedSkills(const SkillInstance& skill) const;
  // Valid for as long as the fighter.
  const SkillLayout& Layout(const SkillInstancePtr& skill) const {
    if (!lastLayout_ || lastLayout_->skill != skill) lastLayout_ = &FindOrReadLayout(skill);
    return *lastLayout_;
  }
  // What the skill's key has gained in this battle.
  SkillTriggerList GainedTriggers(const SkillInstance& skill) const;
  std::vector<SkillEffectTrigger> AllSkillEffectTriggers(const SkillInstance& skill) const;
  double GetAllSkillEffectTriggerDouble(const SkillInstance& skill, NameKey key, int index) const;

  // ---- Buffs

  bool HasBuff(NameKey key) const { return FindBuff(key) != Buffs.end(); }
  BuffInstancePtr GetBuff(NameKey key) const { return HasBuff(key) ? *FindBuff(key) : nullptr; }
  int GetBuffLevel(NameKey key) const {
    const auto buff = FindBuff(key);
    return buff == Buffs.end() ? 0 : (*buff)->Level();
  }
  std::vector<BuffInstancePtr> GetDebuffs() const;
  void RemoveBuff(NameKey key);

  // ---- The owner's talents and triggers

  bool HasTalent(NameKey key) const { return Owner->HasTalent(key); }
  bool HasTrigger(NameKey key) const { return Owner->HasTrigger(key); }
  TriggerList GetTriggers(NameKey key) const { return HasTrigger(key) ? Owner->GetTriggers(key) : TriggerList(); }
  int GetTriggerSumInt(NameKey key, int index = 0) const { return Owner->GetTriggerSumInt(key, index); }
  double GetTriggerSumDouble(NameKey key, int index = 0) const { return Owner->GetTriggerSumDouble(key, index); }

  // ---- What lasts until the fighter's action ends

  void ClearRoundFlags() { battleRoundFlags.Clear(); }
  // Replaces an earlier value: these bonuses do not stack.
  void AddInActionVariable(NameKey key, double value) { InActionVariables.Set(key, value); }
  double GetInActionVariable(NameKey key) const { return InActionVariables.GetOr(key); }
  void ResetInActionVariable() { InActionVariables.clear(); }

  // ---- Formulas (formulas/). A preview passes no target. Those that are not const advance a counter.

  float GetFinalBaseDamage(const SkillInstancePtr& skill, const BattleRole* target = nullptr) const;
  float GetAdditionalDamage(const SkillInstancePtr& skill, const BattleRole* target = nullptr) const;
  BattleFloatDataWarp GetFinalDamageMutiplier(const SkillInstancePtr& skill, const BattleRole* target = nullptr);
  int GetFinalDamage(const SkillInstancePtr& skill, const BattleRole* target = nullptr);

  // 1: the hit is critical; -1: it cannot be; 0: chance decides.
  int GetForceCritical(const SkillInstancePtr& skill, const BattleRole* target = nullptr) const;
  // In percent, and possibly above 100.
  float GetCriticalChance(const SkillInstancePtr& skill, const BattleRole* target = nullptr) const;
  // In percent of the normal damage, given the results of the two above.
  float GetCriticalDamage(const SkillInstancePtr& skill, const BattleRole* target, int isCritical,
                          float criticalRate) const;

  // The defence against one hit.
  int GetDefence();
  // What GetDefence would yield now.
  int PeekDefence() const;
  // Negative when the reductions exceed the cost.
  int GetMpCost(const SkillInstancePtr& skill, const BattleRole* target = nullptr) const;
  int GetMultipleAttackTimes(const SkillInstancePtr& skill, const BattleRole* target = nullptr) const;

  float GetFinalBaseHeal(const SkillInstancePtr& skill) const;
  float GetAdditionaHeal(const SkillInstancePtr& skill) const;
  int GetFinalHeal(const SkillInstancePtr& skill) const;
  float GetFinalBaseShield(const SkillInstancePtr& skill) const;
  float GetAdditionaShield(const SkillInstancePtr& skill) const;
  int GetFinalShield(const SkillInstancePtr& skill) const;

  // Regained at the end of each action.
  int GetHpRecover() const;
  int GetMpRecover() const;

  // ---- State

  MapPlayerPtr Owner;
  int CurHp = 0;
  int CurMp = 0;
  int MaxMp = 0;
  int MaxHp = 0;
  int Pos = 0;          // For the windows' own use.
  float Sp = 0;         // The action gauge.
  float EndTurnSp = 0;  // What the gauge restarts from after the current action.
  int Hudun = 0;        // The shield.
  bool IsPlayer = false;
  int ActionRound = 0;                         // Actions finished.
  std::deque<SkillInstancePtr> SkillSequence;  // Still to be cast in this action.
  std::vector<BuffInstancePtr> Buffs;
  std::vector<SkillInstancePtr> UsedSkills;        // In this action, without repeats.
  std::vector<SkillInstancePtr> BattleUsedSkills;  // In this battle, with repeats.
  AttributeValues CurrentAttributes;
  AttributeValues CurrentAttributesSingleRound;
  AttributeValues Attributes;                                 // As the battle began.
  OrderedMap<NameKey, SkillTriggerList> battleSkillTriggers;  // By skill key.
  BattleFlags battleFlags;
  BattleFlags battleRoundFlags;
  OrderedMap<NameKey, double> InActionVariables;

 private:
  std::vector<BuffInstancePtr>::const_iterator FindBuff(NameKey key) const {
    return std::ranges::find_if(Buffs, [key](const BuffInstancePtr& buff) { return buff->Is(key); });
  }
  const SkillLayout& FindOrReadLayout(const SkillInstancePtr& skill) const;

  mutable std::vector<std::shared_ptr<const SkillLayout>> layouts_;
  mutable const SkillLayout* lastLayout_ = nullptr;  // Every formula of a cast asks for the same one.
};

// One fighter for each role, in order.
BattleTeam MakeBattleTeam(const std::vector<MapPlayerPtr>& roles, bool isLeft);

}  // namespace kalvor
