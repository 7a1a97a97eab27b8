/*
 * Works out a role's numbers from its level, record, triggers and board. SetLevelAttribute
 * computes the base attributes and stores them, while the final attributes, maxima and battle
 * values are computed afresh on each call. Percentages are trigger sums divided by 100 and added
 * to 1, so 50 means half as much again. Changes of level or adjustment go through
 * SetLevelAttribute, which ends in a rebuild of the triggers.
 */
#include <cmath>
#include <stdexcept>

#include "config/levels.hpp"
#include "config/records/roles.hpp"
#include "data/attribute_rules.hpp"
#include "data/game_event_id.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

using enum RoleProperty;
using cfg::Role;

// All and Max have no word, and nothing in a role's record.
constexpr AttributeRule kWordless{All, "", "加成", "百分比加成", "成长加成", nullptr, nullptr, nullptr};

// The table is indexed by the distance from Bili, so its entries must keep the order of the enum.
// The fallback has null member pointers, which must not be applied to a record.
const AttributeRule& RulesOf(RoleProperty property) {
  if (property < Bili || property > Fuyuan) return kWordless;
  return kAttributeRules[static_cast<int>(property) - static_cast<int>(Bili)];
}

struct Element {
  BlockType type;
  NameKey healthPercent, mpPercent;
};

constexpr Element kElements[] = {
    {BlockType::Metal, "金属性格提高生命百分比", "金属性格提高内力百分比"},
    {BlockType::Wood, "木属性格提高生命百分比", "木属性格提高内力百分比"},
    {BlockType::Water, "水属性格提高生命百分比", "水属性格提高内力百分比"},
    {BlockType::Fire, "火属性格提高生命百分比", "火属性格提高内力百分比"},
    {BlockType::Earth, "土属性格提高生命百分比", "土属性格提高内力百分比"},
};

float Real(int value) { return static_cast<float>(value); }

float Sum(const MapPlayer& role, NameKey name) { return static_cast<float>(role.GetTriggerSumDouble(name)); }

// Battles read the maxima all the time, and most roles have no reason to count their cells.
float PerCell(const MapPlayer& role, BlockType type, float amount) {
  return amount == 0 ? 0 : Real(role.Dantian.GetBlockTypeCount(type)) * amount;
}

// The percentages add up rather than multiply: a bonus of 20 and two Metal cells at 5 each give
// 1.2 + 2 * 0.05 = 1.3. The bonus for any element is added to each of the five, but not to Void
// cells.
float HealthFactor(const MapPlayer& role) {
  float factor = Sum(role, "最大生命值百分比加成") / 100 + 1 - Sum(role, "最大生命值百分比降低") / 100;
  const float anyElement = Sum(role, "有属性格提高生命百分比") / 100;
  for (const Element& element : kElements) {
    factor += PerCell(role, element.type, Sum(role, element.healthPercent) / 100 + anyElement);
  }
  factor += PerCell(role, BlockType::Void, Sum(role, "无属性格提高生命百分比")) / 100;
  // There may be no current run, in which case this talent adds nothing.
  if (const GameRuntimeData* run = GameRuntimeData::Current(); run && role.IsPlayer() && role.HasTalent("自恋")) {
    factor += Real(run->LifeCost) * 0.3f;
  }
  return factor;
}

// Unlike health, this has no share for Void cells and none for any element.
float MpFactor(const MapPlayer& role) {
  float factor = Sum(role, "最大内力值百分比加成") / 100 + 1;
  for (const Element& element : kElements) {
    factor += PerCell(role, element.type, Sum(role, element.mpPercent)) / 100;
  }
  return factor;
}

// A sum of integers that is about to become a real, safe from overflow.
float Total(std::int64_t first, auto... rest) { return static_cast<float>((first + ... + rest)); }

}  // namespace

std::string MapPlayer::GetAttrString(RoleProperty property) { return std::string(RulesOf(property).word); }

// Growth 2 and 4 level-ups: c is 1.44, the gain about 5.32, and with 3 for growth * 1.5 the result
// is rounded up to 9. Growth 0 yields the number of level-ups itself.
int MapPlayer::GetAttributeRatio(float growth, int levelUps) {
  constexpr int kEndOfCurve = 14;  // From here on it goes straight.
  if (growth < 0 || levelUps < 1) return 0;
  if (levelUps > kEndOfCurve) {
    // The last step of the curve is repeated. Growth 2 gives 34 after 13 level-ups and 40 after
    // 14, so 16 give 40 + 2 * 6 = 52.
    const double last = GetAttributeRatio(growth, kEndOfCurve);
    const double step = last - GetAttributeRatio(growth, kEndOfCurve - 1);
    return ToInt(last + (levelUps - kEndOfCurve) * step);
  }
  const float n = Real(levelUps);
  const float c = (n * 0.5f) * (n * 0.5f) * 0.1f + 1.04f;
  const float gain = (std::pow(1.28f, growth) - 1) * (c * c) + n;
  return ToInt(std::ceil(growth * 1.5f + gain));
}

int MapPlayer::GetBaseAttribute(RoleProperty property) const { return BaseAttributes.GetOr(property, 0); }

int MapPlayer::GetAdjustAttribute(RoleProperty property) const { return AdjustAttributes.GetOr(property, 0); }

// The percentage covers the base and both flat bonuses: base 10, bonuses 4 and 2, and 50 percent
// make 16 * 1.5 = 24.
int MapPlayer::GetFinalAttribute(RoleProperty property) const {
  const AttributeRule& rules = RulesOf(property);
  const float sum = Total(GetBaseAttribute(property), GetTriggerSumInt(rules.bonus), GetTriggerSumInt("全属性加成"));
  return ToInt((Real(GetTriggerSumInt(rules.percentBonus)) / 100 + 1) * sum);
}

// Values 3, 7, 5 in turn: 7 pushes 3 into second place, then 5 replaces it. On a tie the earlier
// property ranks first. Values of 0 or less do not count, and All fills a place left open.
std::pair<RoleProperty, RoleProperty> MapPlayer::GetTopTowAttribute() const {
  std::pair first{All, 0}, second{All, 0};
  for (const RoleProperty property : {All, Bili, Shenfa, Gengu, Wuxing, Fuyuan, Max}) {
    const int value = GetFinalAttribute(property);
    if (value > first.second) {
      second = std::exchange(first, {property, value});
    } else if (value > second.second) {
      second = {property, value};
    }
  }
  return {first.first, second.first};
}

void MapPlayer::SetLevelAttribute(int level) {
  level = cfg::HeldLevel(level);  // what a save keeps
  const Role& data = Data();
  const int levelUps = SaturatingAdd(level, -1);
  for (const AttributeRule& rules : kAttributeRules) {
    // Base values are computed from scratch, so a growth bonus counts for all level-ups, including
    // those before it was gained. It is read from the triggers as they stand before the rebuild
    // below.
    int value = ToInt(GetTriggerSumDouble(rules.growthBonus) * levelUps);
    value = SaturatingAdd(value, GetAdjustAttribute(rules.property));
    value = SaturatingAdd(value, GetAttributeRatio(data.*rules.growth, levelUps));
    // The cap applies to the whole sum, adjustments included. Base 5 with growth 2 at level 5
    // makes 5 + 9 = 14, or 12 under a cap of 12.
    BaseAttributes[rules.property] = std::min(SaturatingAdd(value, data.*rules.base), data.*rules.cap);
  }
  // Must precede the rebuild, since the maxima depend on Level.
  Level = level;
  InitTriggers();
}

void MapPlayer::AdjustAttribute(RoleProperty property, int value) {
  // The adjustment is kept apart from the base value, which would otherwise lose it at the next
  // level change.
  AdjustAttributes[property] = SaturatingAdd(GetAdjustAttribute(property), value);
  SetLevelAttribute(Level);
}

void MapPlayer::LevelUp() {
  SetLevelAttribute(SaturatingAdd(Level, 1));
  // Sent last, so that listeners find the new level and attributes.
  GameEventManager::Instance().Send(GameEventID::OnPlayerLevelUp, shared_from_this());
}

// AddHp 10, BaseHp 50 and level 4 give 80 by level. A final Gengu of 6 adds 30, and the factor
// multiplies the 110. The 64-bit perGengu keeps its product from overflowing.
int MapPlayer::MaxHealth() const {
  const int byLevel = FloorToInt(Data().AddHp * Total(Level, -1) + Real(Data().BaseHp));
  const std::int64_t perGengu = HasTalent("九阳之体") ? 12 : 5;
  return ToInt(HealthFactor(*this) *
               Total(byLevel, GetTriggerSumInt("最大生命值加成"), perGengu * GetFinalAttribute(Gengu)));
}

int MapPlayer::MaxMp() const {
  const int byLevel = FloorToInt(Data().AddMp * Total(Level, -1) + Real(Data().BaseMp));
  // Held in 64 bits so that it can be negated whatever its value. However large the loss, the
  // result is at least 1.
  const std::int64_t loss = GetTriggerSumInt("最大内力值降低");
  const float sum = Total(byLevel, GetFinalAttribute(Gengu), GetTriggerSumInt("最大内力值加成"), -loss);
  return std::max(ToInt(MpFactor(*this) * sum), 1);
}

int MapPlayer::GetAttack() const { return SaturatingAdd(GetTriggerSumInt("增加攻击"), GetBaseAttack()); }

// Reads base attributes, so flat and percentage bonuses to Bili or Shenfa do not raise attack.
// Each quotient is cut on its own: 8 and 9 give 2 + 1 = 3.
int MapPlayer::GetBaseAttack() const { return GetBaseAttribute(Bili) / 3 + GetBaseAttribute(Shenfa) / 5; }

int MapPlayer::GetDefence() const {
  // The percentage raises only the defence from triggers, not the share from Gengu.
  const int worn = FloorToInt((Sum(*this, "防御百分比") / 100 + 1) * Sum(*this, "防御"));
  const float perGengu = HasTalent("天生铁壁") ? 1.5f : 1;
  return SaturatingAdd(worn, ToInt(perGengu * Real(GetFinalAttribute(Gengu))));
}

float MapPlayer::GetCritical() const {
  return static_cast<float>(GetTriggerSumDouble("暴击") + static_cast<double>(GetBaseCritical()));
}

float MapPlayer::GetBaseCritical() const { return Real(GetBaseAttribute(Wuxing)) / 100; }

float MapPlayer::GetMingzhong() const {
  return Real(GetFinalAttribute(Shenfa)) * 0.5f + Real(GetTriggerSumInt("命中"));
}

float MapPlayer::GetDogde() const { return Real(GetFinalAttribute(Shenfa)) * 0.5f + Real(GetTriggerSumInt("闪避")); }

float MapPlayer::GetMoneyBenefitRatio() const { return 1 + 0.05f * Real(GetFinalAttribute(Fuyuan)); }

float MapPlayer::GetExpBenefitRatio() const { return 1 + 0.025f * Real(GetFinalAttribute(Wuxing)); }

float MapPlayer::GetBonusPackageBenefitRatio() const {
  const std::int64_t luck = GetFinalAttribute(Fuyuan);
  // With no luck the root would be taken of -6, so it is held at 0 and the ratio is 1. Luck 10
  // gives about 0.33 + 0.48 + 1 = 1.82.
  return Total(luck) / 30 + (std::sqrt(std::max(Total(10 * luck, -6), 0.0f)) * 0.05f + 1);
}

// Arguments 10, 3, 2 at level 3 give 10 + 3 * 3 = 19, 10 + 3 * 9 = 37 and 10 + 3 * 8 = 34 for the
// three names in turn. A missing argument throws only when a formula reads it, so an unknown name
// yields "0" with no arguments at all.
std::string MapPlayer::GetFormulaValue(std::string_view name, std::span<const std::string> args) const {
  const auto arg = [&](std::size_t index) {
    if (index >= args.size()) throw std::invalid_argument(Format("\"{0}\" lacks argument {1}.", name, index));
    return ParseFloat(args[index]);
  };
  const float level = Real(Level);
  if (name == "等级乘数加基础") return ToText(std::floor(arg(0) + arg(1) * level));
  if (name == "等级指数加基础") return ToText(std::floor(arg(0) + arg(1) * std::pow(level, arg(2))));
  if (name == "等级幂加基础") return ToText(std::floor(arg(0) + arg(1) * std::pow(arg(2), level)));
  return "0";
}

}  // namespace kalvor
