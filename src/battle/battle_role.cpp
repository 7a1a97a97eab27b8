/*
 * Holds a fighter's state during a battle, built from a map player. Lasting and single-round
 * attributes are kept apart and added when read, and changes to health, mana and shield saturate
 * and stop at 0. The skill queue is refilled from the owner's equipped skills, while triggers
 * gained in battle are stored by skill key and joined with the skill's own on each query.
 */
#include "battle/battle_role.hpp"

#include "battle/terms.hpp"
#include "config/tables.hpp"

namespace kalvor {

int AttributeValues::Sum() const {
  int sum = 0;
  // Saturates, so a huge total stays at the limit of int instead of overflowing.
  for (const int value : values_) sum = SaturatingAdd(sum, value);
  return sum;
}

// The other values are read through Owner, because mapPlayer is null once it has been moved from.
// Health and mana start at what the map player has left, not at their maximum.
BattleRole::BattleRole(MapPlayerPtr mapPlayer, bool isLeft)
    : Owner(std::move(mapPlayer)),
      CurHp(Owner->Health),
      CurMp(Owner->Mp),
      MaxMp(Owner->MaxMp()),
      MaxHp(Owner->MaxHealth()),
      IsPlayer(isLeft) {
  for (int index = 0; index < AttributeValues::kCount; ++index) {
    const auto property = static_cast<RoleProperty>(index);
    Attributes[property] = Owner->GetFinalAttribute(property);
  }
  // The copy takes the changes of the battle, while Attributes keeps the initial values that
  // GetDescription compares it with.
  CurrentAttributes = Attributes;
  ResetSkillQueue();
}

BattleTeam MakeBattleTeam(const std::vector<MapPlayerPtr>& roles, bool isLeft) {
  BattleTeam team;
  for (const MapPlayerPtr& role : roles) team.push_back(std::make_shared<BattleRole>(role, isLeft));
  return team;
}

int BattleRole::HpRate() const { return ToInt(HpShare() * 100); }
int BattleRole::MpRate() const { return ToInt(PerStep(Single(CurMp), Single(CurMaxMp())) * 100); }
float BattleRole::HpShare() const { return PerStep(Single(CurHp), Single(MaxHp)); }
// The complement of HpShare: 30 of 120 health gives 0.75 here and 0.25 there.
float BattleRole::LostHpShare() const { return PerStep(Single(SaturatingSub(MaxHp, CurHp)), Single(MaxHp)); }

std::string BattleRole::GetDescription() const {
  using enum RoleProperty;
  std::string text = Format("生命：{0}/{1}(+{2})\n", CurHp, MaxHp, SaturatingSub(MaxHp, CurMaxHp()));
  text += Format("内力：{0}/{1}\n", CurMp, CurMaxMp());
  for (const RoleProperty property : {Gengu, Bili, Fuyuan, Shenfa, Wuxing}) {
    const int initial = GetAttribute(property);
    text += Format("{0}：{1} + {2}\n", MapPlayer::GetAttrString(property), initial,
                   SaturatingSub(GetCurAttribute(property), initial));
  }
  text += Format("防御：{0}\n", PeekDefence());
  text += "天赋：\n";
  for (const std::string& key : Owner->TalentsKeys) {
    const cfg::Talent& talent = ConfigTables::Tables().TbTalent.Get(key);
    text += Format("{0}:{1}\n", talent.Name, talent.Desc);
  }
  return text;
}

// Returns the change asked for, not the one applied: with 30 health, a change of -50 leaves 0 and
// returns -50. Healing stops at MaxHp.
int BattleRole::ChangeHp(int value) {
  CurHp = std::max(0, std::min(SaturatingAdd(CurHp, value), MaxHp));
  return value;
}

int BattleRole::ChangeMp(int value) {
  // Only the lower end is bounded, so mana may rise above CurMaxMp.
  CurMp = std::max(0, SaturatingAdd(CurMp, value));
  return value;
}

int BattleRole::ChangeHuDun(int value) {
  Hudun = std::max(0, SaturatingAdd(Hudun, value));
  return value;
}

// Clamped at a full gauge, unlike AddSp, which may carry the gauge past it.
void BattleRole::ChangeSp(float value) { Sp = std::clamp(Sp + value, 0.0f, kFullGauge); }

void BattleRole::AddSp(float spAddRate) {
  if (HasTalent("墨子机关")) return;  // Its gauge rises only when an opponent acts.
  if (HasTalent("动力装甲")) {
    Sp += 5;
    return;
  }
  const float rate = HasTalent("迅疾如风") ? spAddRate * 1.1f : spAddRate;
  // With a rate of 0.2 and 50 Shenfa, a tick adds 0.2 * 50 + 3 = 13; the talent raises the rate to
  // 0.22 and the tick to 14. The 3 lets a fighter with 0 Shenfa advance too.
  Sp += rate * Single(GetCurAttribute(RoleProperty::Shenfa)) + 3;
}

// An ordinary property is its lasting value plus its single-round value, such as 20 + 5 = 25. Max
// adds the points of the highest attribute to its own value, and All adds the sums of both sets.
int BattleRole::GetCurAttribute(RoleProperty property) const {
  const int own = SaturatingAdd(CurrentAttributes[property], CurrentAttributesSingleRound[property]);
  if (property == RoleProperty::Max) return SaturatingAdd(own, GetMaxAttributePoint());
  if (property != RoleProperty::All) return own;
  return SaturatingAdd(own, SaturatingAdd(CurrentAttributes.Sum(), CurrentAttributesSingleRound.Sum()));
}

void BattleRole::TryChangeCurAttribute(RoleProperty property, int changeValue) {
  CurrentAttributes[property] = std::max(0, SaturatingAdd(CurrentAttributes[property], changeValue));
}

void BattleRole::ChangeSingleRoundAttribute(RoleProperty property, int value) {
  // Has no floor at 0, unlike the lasting change above, so a single-round penalty can be stored as
  // a negative value and lower the total.
  CurrentAttributesSingleRound[property] = SaturatingAdd(CurrentAttributesSingleRound[property], value);
}

RoleProperty BattleRole::GetMaxAttribute() const {
  RoleProperty best = RoleProperty::Gengu;
  for (const RoleProperty property : kAttributes) {
    // Only a strictly higher value replaces the best, so on a tie the earlier attribute stays.
    if (GetCurAttribute(property) > GetCurAttribute(best)) best = property;
  }
  return best;
}

void BattleRole::ResetSkillQueue() {
  // Casts left over from the last action are dropped first. The queue shares its skills with the
  // owner, so counters kept in a skill survive the refill.
  SkillSequence.clear();
  for (const SkillInstancePtr& skill : Owner->EquippedSkills) {
    if (!skill->IsPassive()) SkillSequence.push_back(skill);
  }
}

int BattleRole::GetSkillIndexInEquippedSkills(const SkillInstance& skill) const {
  const auto& equipped = Owner->EquippedSkills;
  // Compares keys and not objects, so another instance of the same skill is found too; with
  // duplicates the first index is returned.
  const auto found = std::ranges::find(equipped, skill.Key, &SkillInstance::Key);
  return found == equipped.end() ? -1 : static_cast<int>(found - equipped.begin());
}

// A layout is read on the first request for a skill object and reused afterwards. It sits behind a
// shared pointer, so the returned reference stays good when layouts_ grows.
const SkillLayout& BattleRole::FindOrReadLayout(const SkillInstancePtr& skill) const {
  for (const auto& layout : layouts_) {
    if (layout->skill == skill) return *layout;
  }
  return *layouts_.emplace_back(std::make_shared<SkillLayout>(skill, *Owner));
}

SkillTriggerList BattleRole::GainedTriggers(const SkillInstance& skill) const {
  return battleSkillTriggers.empty() ? SkillTriggerList() : battleSkillTriggers.GetOr(skill.Key);
}

std::vector<SkillEffectTrigger> BattleRole::AllSkillEffectTriggers(const SkillInstance& skill) const {
  std::vector<SkillEffectTrigger> all = skill.GetTriggers();
  for (const SkillEffectTrigger& trigger : GainedTriggers(skill)) all.push_back(trigger);
  return all;
}

// Adds the given parameter of the skill's own triggers to that of the gained ones with the same
// name: 10 of its own and 5 gained give 15.
double BattleRole::GetAllSkillEffectTriggerDouble(const SkillInstance& skill, NameKey key, int index) const {
  double sum = skill.GetTriggersDouble(key, index);
  for (const SkillEffectTrigger& trigger : GainedTriggers(skill)) {
    if (trigger.Name() == key) sum += trigger.GetParamDouble(index);
  }
  return sum;
}

// Yields a separate list that shares the buffs, so a caller can remove buffs from the fighter
// while walking it.
std::vector<BuffInstancePtr> BattleRole::GetDebuffs() const {
  std::vector<BuffInstancePtr> debuffs;
  std::ranges::copy_if(Buffs, std::back_inserter(debuffs), &BuffInstance::IsHarmful);
  return debuffs;
}

void BattleRole::RemoveBuff(NameKey key) {
  // Removes at most one buff; an unknown key must not reach erase, which does not accept the end
  // iterator.
  if (const auto buff = FindBuff(key); buff != Buffs.end()) Buffs.erase(buff);
}

}  // namespace kalvor
