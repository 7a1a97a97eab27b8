/*
 * Reads an inner art's record by Key on each call and presents it as triggers or as text. Both
 * text methods look at the current owner, so their results change with that role, whereas
 * UnlockTriggers depends on the record alone and is kept in unlockTriggers_.
 */
#include "data/xinfa_instance.hpp"

#include <stdexcept>

#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"

namespace kalvor {

XinfaInstance::XinfaInstance(std::string key, const MapPlayerPtr& owner) : Key(std::move(key)), Owner(owner) {}

XinfaInstance::XinfaInstance(const cfg::Xinfa& xinfa, const MapPlayerPtr& owner) : XinfaInstance(xinfa.Key, owner) {}

const cfg::Xinfa& XinfaInstance::Data() const { return ConfigTables::Tables().TbXinfa.Get(Key); }

const BlockShape& XinfaInstance::DantianShape() const { return Data().Shape; }

const std::vector<Trigger>& XinfaInstance::UnlockTriggers() const {
  // The list covers every unlock effect of the record, whether or not the owner has unlocked it.
  return unlockTriggers_.Get(Data(), [](const cfg::Xinfa& xinfa) {
    return Transform(xinfa.UnlockEffects,
                     [](const auto& effect) { return Trigger(effect.Type, ToText(effect.Argvs)); });
  });
}

std::string XinfaInstance::GetDesc() const {
  const MapPlayerPtr owner = Owner.lock();
  std::string text = "心法效果:\n";
  for (const cfg::InternalSkillEffect& effect : Data().UnlockEffects) {
    // Without a living owner, each effect is shown as locked.
    const bool unlocked = owner && owner->IsXinfaEffectUnlocked(effect);
    for (const Condition& condition : effect.Conditions) {
      text += unlocked ? "<color=green>" : "<color=red>";
      text += condition.Type + Join(condition.Argvs, ",");
    }
    text += ":" + Format(ConfigTables::Tables().TbRoleTrigger.Get(effect.Type).Desc, effect.Argvs);
    text += unlocked ? "「已解锁」</color>\n" : "「未解锁」</color>\n";
  }
  return text;
}

std::string XinfaInstance::GetAttrDesc() const {
  const MapPlayerPtr owner = Owner.lock();
  // The bonus is computed from the owner's attributes, so there is no sensible text without one.
  if (!owner) throw std::logic_error(Format("The inner art \"{0}\" has no owner.", Key));
  const cfg::RoleSkillHpStats& stats = Data().HpStats;
  int total = stats.BaseHp;
  std::string terms;
  for (const TriggerF& term : stats.Function) {
    const float factor = ParseFloat(term.Value);
    const int attribute = owner->GetFinalAttribute(EnumExtensions::ConvertToRoleProperty(term.Key));
    // Each term is rounded down before it is added: with base 100, factor 1.5 and attribute 7,
    // 10.5 counts as 10 and the total is 110. Two such terms add 20, not 21.
    total = SaturatingAdd(total, FloorToInt(factor * static_cast<float>(attribute)));
    terms += Format(" + {0} × {1}", term.Key, factor);
  }
  return Format("生命增幅:{0}\n({1}{2})\n\n", total, stats.BaseHp, terms);
}

}  // namespace kalvor
