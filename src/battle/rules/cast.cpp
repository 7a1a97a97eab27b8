/*
 * Gives buffs, changes attributes, tracks one-time talents and cooldowns, and strengthens skills
 * for the stages of a cast or hit. The buff methods of Cast lead to Give and then LogGrant, and
 * differ in what they check beforehand. The free functions read their numbers from trigger
 * arguments by position; those that must remember something between calls keep it in the fighter's
 * battleFlags, under a name built from the talent, trigger or skill part.
 */
#include "battle/rules/cast.hpp"

namespace kalvor {

Task<> Cast::Grant(BattleRole& receiver, BuffGrant buff) const {
  return receiver.IsDead() ? LogGrant(receiver, buff) : GrantEvenIfFallen(receiver, std::move(buff));
}

Task<> Cast::GrantEvenIfFallen(BattleRole& receiver, BuffGrant buff) const {
  // The buff is a parameter by value, so the coroutine's frame owns it through both awaits.
  co_await Give(receiver, buff);
  co_await LogGrant(receiver, buff);
}

Task<> Cast::GrantForDamage(BattleRole& receiver, const SkillEffectTrigger& trigger, int damage) const {
  // Rounded down: 10 percent of 57 damage gives level 5, and of 9 damage gives 0, which ends in
  // silence.
  const int level = FloorToInt(Percent(damage * Single(trigger.GetParamDouble(1))));
  if (level < 1 || receiver.IsDead()) return {};
  return Grant(receiver, {trigger.GetParamString(0), level});
}

Task<> Cast::LogGrant(const BattleRole& receiver, const BuffGrant& buff) const {
  return Log(grantLine, receiver.PlayerName(), buff.level, buff.name);
}

Task<> Cast::HurtCaster(int damage, const char* line) const {
  // A negative amount is raised to 0, so this cannot turn into healing.
  logic.TakeDamage(source, source, std::max(damage, 0));
  const RoleValueChange change = sourceBefore.GetDiffValues(source);
  co_await show.ShowDamage(source, change);
  co_await Log(line, change.LostHp());
}

bool UseTalentOnce(BattleRole& role, NameKey talent) {
  if (!role.HasTalent(talent) || role.battleFlags.Has(talent)) return false;
  role.battleFlags.Set(talent, 1);
  return true;
}

bool PassCooldown(BattleFlags& flags, const SkillEffectTrigger& trigger) {
  const NameKey flag = trigger.GetParamString(3);
  // With a cooldown of 2, the first call finds no flag, passes and stores 0. The next two find 0
  // and 1 and are refused; the fourth finds 2 and passes. This rests on a flag set to 0 still
  // being present. Every call moves the count, so ask only when the effect would otherwise happen.
  const bool isReady = !flags.Has(flag) || flags.Count(flag) >= trigger.GetParamInt(2);
  flags.Set(flag, isReady ? 0 : flags.Count(flag) + 1);
  return isReady;
}

Task<> ChangeAttribute(const Cast& cast, BattleRole& role, const SkillEffectTrigger& trigger, AttributeChange change) {
  using enum AttributeChange;
  const bool rises = change == Raise || change == RaiseThisAction;
  const bool lasts = change == Raise || change == Lower;
  const RoleProperty attribute = AttributeArg(trigger, 0);
  const int amount = trigger.GetParamInt(1);
  if (lasts) {
    role.TryChangeCurAttribute(attribute, rises ? amount : -amount);
  } else {
    role.ChangeSingleRoundAttribute(attribute, rises ? amount : -amount);
  }
  return cast.show.Log("[{0}]{1} -> {2}{3}{4}了{5}", cast.record.Name, role.PlayerName(), trigger.GetParamString(0),
                       lasts ? "" : "本回合", rises ? "提高" : "降低", amount);
}

Task<> GainAttributes(const Cast& cast, const AttributeGains& gains) {
  using enum RoleProperty;
  for (const auto& [name, attribute] : {std::pair{gains.bili, Bili}, {gains.gengu, Gengu}, {gains.shenfa, Shenfa}}) {
    const double sum = cast.source.GetTriggerSumDouble(name);
    if (sum <= 0) continue;
    cast.source.TryChangeCurAttribute(attribute, ToInt(sum));
    co_await cast.Log(gains.line, ToInt(sum), MapPlayer::GetAttrString(attribute));
  }
}

Task<> RewardCombo(const Cast& cast, const ComboRewards& rewards) {
  BattleRole& role = cast.source;
  for (const Trigger& trigger : DueTriggers(role, rewards.attribute, rewards.isDue)) {
    const int amount = trigger.GetParamInt(2);
    role.TryChangeCurAttribute(AttributeArg(trigger, 1), amount);
    co_await cast.show.Log(rewards.line, role.PlayerName(), trigger.GetParamInt(0), trigger.GetParamString(1) + "属性",
                           amount);
  }
  for (const auto& [name, flag] : {std::pair{rewards.health, "生命恢复"}, {rewards.innerForce, "内力恢复"}}) {
    for (const Trigger& trigger : DueTriggers(role, name, rewards.isDue)) {
      const int amount = trigger.GetParamInt(1);
      // Recovery is only noted in a flag, where several triggers add up; the flag's name is also
      // the word in the line.
      role.battleFlags.Add(std::string_view(flag), amount);
      co_await cast.show.Log(rewards.line, role.PlayerName(), trigger.GetParamInt(0), flag, amount);
    }
  }
}

TriggerList DueTriggers(const BattleRole& role, NameKey name, PlaceTest isDue) {
  TriggerList due;
  if (role.GetTriggerSumInt(name) < 1) return due;
  for (const Trigger& trigger : role.GetTriggers(name)) {
    // For place 3 and a cast at position 4, IsFromPlace lets the trigger through and IsAtPlace
    // does not.
    if (isDue(role.CastPosition(), trigger.GetParamInt(0))) due.Append(trigger);
  }
  return due;
}

Task<> EnhanceSkills(const Cast& cast, const SkillEffectTrigger& trigger, Enhancement kind, int limit,
                     std::string addedValue) {
  BattleRole& role = cast.source;
  const std::string part = trigger.GetParamString(0);
  // The use is counted before the limit is tested, even if no skill matches later. With a limit of
  // 2, the first three uses see 0, 1 and 2 earlier ones and go on; the fourth sees 3 and stops.
  const int earlierUses = SaturatingSub(role.battleFlags.Add(NameKey(part) + kind.counter, 1), 1);
  if (earlierUses > limit) co_return;

  std::vector<NameKey> keys;
  for (const SkillInstancePtr& skill : role.Owner->EquippedSkills) {
    const NameKey key = skill->Key;
    // Equipped skills with the same key share one entry in battleSkillTriggers, so a repeated key
    // would append the effect twice.
    if (Contains(skill->Key, part) && std::ranges::count(keys, key) == 0) keys.push_back(key);
  }
  if (keys.empty()) co_return;

  if (kind.line) co_await cast.show.Log(kind.line, role.PlayerName(), part);
  const SkillEffectTrigger added(kind.addedKey, std::move(addedValue));
  for (const NameKey key : keys) role.battleSkillTriggers[key].Append(added);
}

}  // namespace kalvor
