/*
 * Joins a skill's identity (Key, Star and affixes) with its table record. Nearly every query goes
 * through Data, which rechecks the kept record pointer against Key and Star, so an upgrade takes
 * effect at the next call. Effects and RoleTriggers are derived from that record and kept per
 * instance, while the affixes in Triggers are stored separately and joined on only when asked for.
 */
#include "data/skill_instance.hpp"

#include <algorithm>
#include <cmath>

#include "config/tables.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("SkillInstance");

// Matches any effect whose key contains the word, so longer keys built around it count too.
bool HasEffectNamedLike(const cfg::Skill& skill, std::string_view word) {
  return std::ranges::any_of(skill.EffectTrigger,
                             [&](const SkillEffectTrigger& effect) { return Contains(effect.Key, word); });
}

BasicTriggerMap<SkillEffectTrigger> EffectsOf(const cfg::Skill& skill) {
  BasicTriggerMap<SkillEffectTrigger> effects;
  for (const SkillEffectTrigger& effect : skill.EffectTrigger) effects.Add(effect);
  return effects;
}

// Turns '#' separators into the commas of a trigger's value: "name#1#2" becomes key "name" with
// value "1,2". Without a '#', the whole text is the key and the value is empty.
Trigger RoleTriggerOf(const SkillEffectTrigger& effect) {
  const std::size_t end = effect.Value.find('#');
  std::string value = end == std::string::npos ? "" : effect.Value.substr(end + 1);
  std::ranges::replace(value, '#', ',');
  return {effect.Value.substr(0, end), std::move(value)};
}

std::vector<Trigger> RoleTriggersOf(const cfg::Skill& skill) {
  std::vector<Trigger> triggers;
  for (const SkillEffectTrigger& effect : skill.EffectTrigger) {
    if (effect.Key == kRoleTriggerEffect) triggers.push_back(RoleTriggerOf(effect));
  }
  return triggers;
}

}  // namespace

SkillInstance::SkillInstance(std::string skillKey, int star, const MapPlayerPtr& owner)
    : Key(std::move(skillKey)), Star(star), Owner(owner) {
  UUID = NewGuid();
}

SkillInstance::SkillInstance(const cfg::Skill& skill, const MapPlayerPtr& owner)
    : SkillInstance(skill.Key, skill.Star, owner) {}

// The constructor supplies the new UUID. Only Key, Star and the affixes carry over; the equipped
// flag and the cast counters start from their defaults.
SkillInstancePtr SkillInstance::Clone(const MapPlayerPtr& owner) const {
  auto clone = std::make_shared<SkillInstance>(Key, Star, owner);
  clone->Triggers = Triggers;
  return clone;
}

const cfg::Skill* SkillInstance::FindData() const {
  // Upgrades write Key and Star directly, so the record kept has to be checked against them.
  if (data_ && data_->Star == Star && data_->Key == Key) return data_;
  // A failed lookup stores null, so the next call searches again and logs again instead of
  // returning a stale record.
  data_ = ConfigTables::Tables().TbSkills.Get(Key, Star);
  if (!data_) kLogger.Error("找不到技能{0}的数据", Key);
  return data_;
}

const cfg::Skill& SkillInstance::Data() const {
  if (const cfg::Skill* data = FindData()) return *data;
  throw KeyNotFoundError(Format("TbSkills has no skill \"{0}\" of star {1}.", Key, Star));
}

const BasicTriggerMap<SkillEffectTrigger>& SkillInstance::Effects() const { return effects_.Get(Data(), EffectsOf); }

const std::vector<Trigger>& SkillInstance::RoleTriggers() const { return roleTriggers_.Get(Data(), RoleTriggersOf); }

const BlockShape& SkillInstance::Shape() const { return Data().Shape; }

int SkillInstance::GetValidBlockCount() const { return Shape().GetValidBlockCount(); }

std::string SkillInstance::GetShowName() const { return Data().GetShowName(); }

int SkillInstance::GetSellPrice() const {
  // The price doubles with each step of Rare and triples with each star above the first: Rare 2 at
  // star 3 gives 4 × 5 × 9 = 180.
  return ToInt(std::pow(2.0f, static_cast<float>(Data().Rare)) * 5 * std::pow(3.0f, static_cast<float>(Star - 1)));
}

// The owner's kind of item matters here, not only its type name: weapons, armours and accessories
// have types of their own and would fail the first test.
bool SkillInstance::IsPassive() const { return Data().Type == SkillType::Passive || IsEquipment(); }

bool SkillInstance::IsEquipment() const {
  const SkillType type = Data().Type;
  return type == SkillType::Weapon || type == SkillType::Armor || type == SkillType::Accessory;
}

bool SkillInstance::IsTypeSkill(std::string_view word) const { return TableExtensions::IsTypeSkill(Data(), word); }

bool SkillInstance::IsHudunSkill() const { return HasEffectNamedLike(Data(), "护盾"); }

bool SkillInstance::IsHealSkill() const { return HasEffectNamedLike(Data(), "治疗"); }

bool SkillInstance::IsMultiAttackSkill() const { return Data().TargetType == "enemyRandom"; }

std::vector<SkillEffectTrigger> SkillInstance::GetTriggers() const {
  const std::vector<SkillEffectTrigger>& effects = Data().EffectTrigger;
  std::vector<SkillEffectTrigger> all;
  all.reserve(effects.size() + static_cast<std::size_t>(Triggers.Count()));
  all.assign(effects.begin(), effects.end());
  for (const auto& [key, affixes] : Triggers) {
    for (const Trigger& affix : affixes) all.emplace_back(affix);
  }
  return all;
}

SkillTriggerList SkillInstance::GetTriggers(NameKey key) const {
  // Get shares storage with the kept effects. Append copies the vector first while it is shared,
  // so adding affixes here does not leak them into Effects; with no affixes, nothing is copied.
  SkillTriggerList list = Effects().Get(key);
  for (const Trigger& affix : Triggers.Get(key)) list.Append(SkillEffectTrigger(affix));
  return list;
}

}  // namespace kalvor
