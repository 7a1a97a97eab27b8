/*
 * Builds the text shown for a skill from two parts: what its table record says, and the affixes of
 * this one copy. GetSkillDesc keeps the first part, Heading plus EffectLines, in description_ and
 * appends AffixLines afresh on each call, because affixes can change while the record stays the
 * same. The helpers may throw on faulty content; GetSkillDesc is where that is caught.
 */
#include <algorithm>

#include "config/tables.hpp"
#include "data/skill_instance.hpp"
#include "data/trigger_text.hpp"
#include "engine/core/log.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("SkillInstance");

std::string_view TargetWord(std::string_view targetType) {
  constexpr std::pair<std::string_view, std::string_view> kWords[] = {
      {"self", "自我"},         {"enemyRandom", "多重攻击"}, {"enemyApportionment", "敌方全体分摊"},
      {"selfTeam", "我方全体"}, {"selfEnhance", "被动增益"},
  };
  for (const auto& [type, word] : kWords) {
    if (type == targetType) return word;
  }
  // Any target type missing from the list, including a misspelt one, reads as a plain attack on an
  // enemy.
  return "对敌";
}

std::string Heading(const SkillInstance& skill) {
  const cfg::Skill& data = skill.Data();
  std::string text = Format("{0}名:{1}({2}级)  ({3})\n", skill.IsEquipment() ? "装备" : "技能", data.Name, skill.Star,
                            EnumExtensions::ConvertSkillTypeToString(data.Type));
  if (!skill.IsEquipment()) {
    text += Format("目标类型:{0}", TargetWord(data.TargetType));
    if (skill.IsMultiAttackSkill()) text += Format(" 攻击次数:{0}", data.TargetCnt);
    if (!skill.IsPassive()) text += Format(" 命中:{0}% 暴击:{1}%", data.BaseMingzhong, data.BaseCritical);
  }
  return text + "\n";
}

std::string RoleTriggerLine(const SkillEffectTrigger& effect) {
  // The first piece is the trigger's key and the rest are its arguments: "name#3#5" gives "name"
  // with {"3", "5"}. The result carries its own line break, or is empty for an unknown key.
  const std::vector<std::string> parts = Split(effect.Value, '#');
  return DescribeRoleTrigger(parts.front(), {parts.begin() + 1, parts.end()});
}

std::string EffectLines(const cfg::Skill& skill) {
  const auto& kinds = ConfigTables::Tables().TbSkillTrigger;
  // Three buffers fix the order of the output, whatever order the record lists its effects in:
  // damage, extra damage, cost, then the others.
  std::string damage, extraDamage, others;
  for (const SkillEffectTrigger& effect : skill.EffectTrigger) {
    if (effect.Key == "伤害") {
      damage += Format(kinds.Get(effect.Key).Desc, effect.GetParamString(0));
    } else if (effect.Key == "附加伤害" && extraDamage.empty()) {
      extraDamage = Format(kinds.Get(effect.Key).Desc, effect.GetParamString(0), effect.GetParamString(1));
    } else if (effect.Key == "附加伤害") {
      // Only the first extra damage uses the full description; later ones add a term to the same
      // line, so parameters "A" and 50 append " + A×50%". The line break therefore has to wait
      // until after the loop.
      extraDamage += Format(" + {0}×{1}%", effect.GetParamString(0), effect.GetParamDouble(1));
    } else if (effect.Key == kRoleTriggerEffect) {
      others += RoleTriggerLine(effect);
    } else if (const cfg::SkillTrigger* kind = kinds.GetOrDefault(effect.Key)) {
      others += FormatList(kind->Desc, effect.Argvs()) + "\n";
    }
  }
  if (!damage.empty()) damage += "\n";
  if (!extraDamage.empty()) extraDamage += "\n";
  return damage + extraDamage + Format("消耗内力:{0}\n", skill.CostMp) + others;
}

std::string AffixLines(const TriggerMap& affixes) {
  std::string text = "附加词条：\n";
  for (const auto& [key, list] : affixes) {
    const cfg::RoleTrigger* kind = ConfigTables::Tables().TbRoleTrigger.GetOrDefault(key);
    // An affix whose key the table lacks is left out of the text without failing the whole
    // description.
    if (!kind) continue;
    for (const Trigger& affix : list) text += FormatList(kind->Desc, affix.Argvs()) + "\n";
  }
  return text;
}

}  // namespace

std::string SkillInstance::GetSkillDesc() const {
  try {
    const auto describe = [&](const cfg::Skill& data) { return Heading(*this) + EffectLines(data); };
    const std::string& ofRecord = description_.Get(Data(), describe);
    return ofRecord + AffixLines(Triggers);
  } catch (const std::exception& error) {
    kLogger.Error("技能{0}的描述生成失败", Key);
    kLogger.Error(error.what());
    return {};
  }
}

}  // namespace kalvor
