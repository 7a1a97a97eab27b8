/*
 * Puts buffs on fighters: the source's triggers and talents raise the level first, then the target
 * refuses the buff, merges it into one of the same name or takes it as new. GiveBuff and
 * GainBuffUnawaited both lead to AddBuff.
 */
#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "battle/terms.hpp"

namespace kalvor {
namespace {

Task<> Raise(Narrator show, const BattleRole& source, BuffInstance& buff, int level, const char* line) {
  const int before = buff.Level();
  buff.SetLevel(level);
  return show.Log(line, source.PlayerName(), buff.Key(), before, buff.Level());
}

Task<> Strengthen(Narrator show, const BattleRole& source, BuffInstance& buff) {
  const double percent = buff.Is("中毒") || buff.Is("燃烧") ? source.GetTriggerSumDouble("中毒燃烧等级提升") : 0;
  if (percent > 0) {
    // The result is rounded up: level 3 with 50 percent gives 4.5, hence level 5.
    co_await Raise(show, source, buff, CeilToInt((Percent(percent) + 1) * buff.Level()),
                   "{0}造成的{1}等级提升了，从{2}级提升到了{3}级");
  }
  // This triples the level that the step above may already have raised. An empty UsedSkills also
  // passes, since 0 % 7 is 0.
  if (source.HasTalent("七星连珠") && source.UsedSkills.size() % 7 == 0) {
    co_await Raise(show, source, buff, SaturatingMul(3, buff.Level()),
                   "{0}的七星连珠生效，{1}等级提升了，从{2}级提升到了{3}级");
  }
}

}  // namespace

Task<> BattleLogic::AddBuff(BattleRole& target, BuffInstancePtr buff, int maxLevel, BattleRole* source) {
  buff->Owner = &target;
  buff->Source = source;
  if (source) co_await Strengthen(Show(), *source, *buff);

  if (target.HasTalent("动力装甲") && buff->IsHarmful()) {
    co_await Show().Log("{0}穿着动力装甲，免疫{1}", target.PlayerName(), buff->Key());
  } else if (const BuffInstancePtr present = target.GetBuff(buff->Name())) {
    // The limit caps the sum: 4 and 3 under a limit of 5 give 5. The present buff keeps its own
    // Source.
    present->SetLevel(std::min(SaturatingAdd(present->Level(), buff->Level()), maxLevel));
  } else {
    target.Buffs.push_back(std::move(buff));
  }
}

Task<> BattleLogic::GiveBuff(BattleRole& target, std::string name, int level, BattleRole& source, int maxLevel) {
  return AddBuff(target, std::make_shared<BuffInstance>(std::move(name), level), maxLevel, &source);
}

void BattleLogic::GainBuffUnawaited(BattleRole& role, const char* name, int level, int maxLevel) {
  unawaited_.Run([&] { return GiveBuff(role, name, level, role, maxLevel); }).Forget();
}

void BattleHelpers::MergeChangedBuff(OrderedMap<std::string, int>& dict, std::string_view buffKey, int changedValues) {
  const int total = SaturatingAdd(dict.GetOr(buffKey), changedValues);
  // A tally of +2 followed by -2 comes to 0, and its entry is removed.
  if (total != 0 || !dict.Remove(buffKey)) dict.Set(buffKey, total);
}

}  // namespace kalvor
