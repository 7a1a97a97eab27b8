/*
 * Draws random triggers for skills and scales their numbers to the skill that carries them.
 * GenerateSkillInstance builds a skill from its record and fills it through GenerateSkillTrigger,
 * which settles the count and hands over to DrawTriggers. That keeps the kinds whose conditions
 * hold, picks among them by chance and draws one argument for each range of the kind.
 * ReinforceSkillInstance takes the same path with a count of one. Nothing is remembered between
 * calls, so conditions are asked anew for each skill.
 */
#include "rules/trigger_generate_logic.hpp"

#include <algorithm>
#include <stdexcept>

#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "interpreter/condition_manager.hpp"

namespace kalvor::TriggerGenerateLogic {
namespace {

// Compared with the number of entries in the skill's trigger collection, before anything is drawn.
constexpr int kMaxReinforcedKinds = 3;

struct Bounds {
  float low;
  float high;
};

// Accepts digits only, with one decimal point if decimals are allowed: "12" and "1.5" pass, while
// a sign, a space or an empty part fails.
bool IsUnsignedNumber(std::string_view text, bool allowDecimals) {
  const std::vector<std::string> parts = Split(text, '.');
  return parts.size() <= (allowDecimals ? 2 : 1) && std::ranges::all_of(parts, [](const std::string& digits) {
           return !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos;
         });
}

// The first "[low,high]" in the text.
std::optional<Bounds> FindBounds(std::string_view range, bool allowDecimals) {
  // A bracket pair that does not hold two numbers is skipped and the search goes on: "[a,b][1,5]"
  // gives 1 and 5. Without a closing bracket ahead, no later start can succeed either.
  for (std::size_t open = range.find('['); open != range.npos; open = range.find('[', open + 1)) {
    const std::size_t close = range.find(']', open);
    if (close == range.npos) break;
    const std::vector<std::string> ends = Split(range.substr(open + 1, close - open - 1), ',');
    if (ends.size() == 2 && IsUnsignedNumber(ends[0], allowDecimals) && IsUnsignedNumber(ends[1], allowDecimals)) {
      return Bounds{ParseFloat(ends[0]), ParseFloat(ends[1])};
    }
  }
  return std::nullopt;
}

// Higher stars, rarer skills and larger shapes carry larger numbers.
float ValueMultiplier(const SkillInstance& skill) {
  // A one-block skill of star 1 and Rare 1 gets exactly 1. Star 2, Rare 3 and two blocks give 1 +
  // 0.5 + 0.5 + 0.25 = 2.25.
  return 1 + 0.5f * static_cast<float>(skill.Star - 1) + 0.25f * static_cast<float>(skill.Data().Rare - 1) +
         0.25f * static_cast<float>(skill.GetValidBlockCount() - 1);
}

// Yields one argument as text. A "string" range is a list of choices parted by '|', and the
// multiplier does not touch it.
std::string DrawArgument(const cfg::TriggerAttrRange& range, float multiplier, int forceValueRate) {
  if (range.Type == "string") return ToolsShared::GetRandomElement(Split(range.Range, '|'));
  const bool isReal = range.Type == "float";
  if (!isReal && range.Type != "int") throw std::runtime_error("未知的类型" + range.Type);

  const std::optional<Bounds> bounds = FindBounds(range.Range, isReal);
  // An empty text still fills its place, so the arguments after it keep their positions in the
  // joined list.
  if (!bounds) return "";
  // A fixed rate ignores the lower bound. "[2,10]" at rate 50 gives 5, which a multiplier of 1.5
  // turns into "7.5" for a float and "7" for an int.
  const float value = forceValueRate == kRandom ? ToolsShared::GetRandomFloat(bounds->low, bounds->high)
                                                : bounds->high * static_cast<float>(forceValueRate) / 100;
  // Rounding down comes after scaling, so the drawn fraction still counts: 3.6 * 1.5 = 5.4 becomes
  // 5, where rounding first would end at 4.
  return isReal ? Format("{0:F1}", multiplier * value) : ToText(FloorToInt(multiplier * value));
}

// Order counts: the same conditions listed in another order are different, which costs one more
// question but gives no wrong answer.
bool AreSame(const cfg::ConditionList& a, const cfg::ConditionList& b) {
  return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return x.Type == y.Type && x.Argvs == y.Argvs; });
}

// The whole table has only a handful of different conditions, and each is asked only once.
std::vector<const cfg::RoleTrigger*> DrawableKinds(const SkillInstance& skill) {
  const std::vector<std::string> aboutTheSkill{skill.Key};
  // Points at condition lists inside the table instead of copying them. It lives for one call
  // only, since the answers depend on this skill and on the present state of the game.
  std::vector<std::pair<const cfg::ConditionList*, bool>> answers;
  const auto holds = [&](const cfg::ConditionList& conditions) {
    for (const auto& [asked, answer] : answers) {
      if (AreSame(*asked, conditions)) return answer;
    }
    return answers.emplace_back(&conditions, ConditionExtension::IsConditionsTrue(conditions, aboutTheSkill)).second;
  };
  std::vector<const cfg::RoleTrigger*> kinds;
  for (const cfg::RoleTrigger& kind : ConfigTables::Tables().TbRoleTrigger.DataList()) {
    if (holds(kind.Randomcondition)) kinds.push_back(&kind);
  }
  return kinds;
}

std::vector<Trigger> DrawTriggers(const SkillInstance& skill, int count, int forceValueRate) {
  // Leaves before the check for an empty pool, so a skill that is due no triggers never fails for
  // want of kinds.
  if (count < 1) return {};
  const std::vector<const cfg::RoleTrigger*> kinds = DrawableKinds(skill);
  if (kinds.empty()) throw std::runtime_error("No role trigger can be drawn for the skill " + skill.Key);

  const float multiplier = ValueMultiplier(skill);
  std::vector<Trigger> triggers;
  // Counts attempts, not results. A kind skipped for a mismatched record is not replaced, so fewer
  // triggers than asked for may come back. The pool is not reduced either, so one kind can be
  // drawn twice.
  for (int attempt = 0; attempt < count; ++attempt) {
    const cfg::RoleTrigger& kind = *ToolsShared::GetRandomElement(kinds);
    if (CountOf(kind.RandomRange) != kind.ParamLength) {
      LogUtils::LogError("技能：{0}生成词条{1}随机参数和词条参数长度不匹配", skill.Key, kind.Key);
      continue;
    }
    const auto arguments =
        Transform(kind.RandomRange, [&](const auto& range) { return DrawArgument(range, multiplier, forceValueRate); });
    triggers.emplace_back(kind.Key, Join(arguments, ","));
  }
  return triggers;
}

}  // namespace

SkillInstancePtr GenerateSkillInstance(const MapPlayerPtr& player, const cfg::Skill* skill, int defaultTriggerCnt,
                                       int forceValueRate) {
  if (!skill) {
    LogUtils::LogError("GenerateSkillInstance技能为空");
    return nullptr;
  }
  auto instance = std::make_shared<SkillInstance>(*skill);
  // The instance is passed before it has any drawn triggers, because the conditions need its key
  // and the multiplier its star, rarity and shape.
  for (Trigger& trigger : GenerateSkillTrigger(player, instance, defaultTriggerCnt, forceValueRate)) {
    instance->Triggers.Add(std::move(trigger));
  }
  return instance;
}

std::vector<Trigger> GenerateSkillTrigger(const MapPlayerPtr& player, const SkillInstancePtr& skill,
                                          int defaultTriggerCnt, int forceValueRate) {
  try {
    const int count = defaultTriggerCnt == kRandom ? GetTriggerCount(player) : defaultTriggerCnt;
    return DrawTriggers(*skill, count, forceValueRate);
  } catch (const std::exception& error) {
    LogUtils::Log(error.what());
    LogUtils::LogError("技能：{0}生成词条失败", skill->Key);
    // Logs and passes the same exception on, so callers must expect a throw and not an empty list.
    throw;
  }
}

// Three chances in percent, each derived from the one before. A ratio of 0.9 gives 20 and two
// negative ones, so one success at most. A ratio of 1.9 gives 70, about 36.9 and about 7.3.
int GetTriggerCount(const MapPlayerPtr& player) {
  const float first = (player->GetBonusPackageBenefitRatio() - 0.9f) * 50 + 20;
  const float second = first / 1.35f - 15;
  const float third = second / 1.35f - 20;
  // The talent's trigger is certain and comes on top of the three chances, which is how four can
  // be reached.
  int count = player->HasTalent("多才多艺") ? 1 : 0;
  for (const float percent : {first, second, third}) {
    // The first miss ends the series, so the second chance is rolled only after the first has
    // succeeded.
    if (ToolsShared::GetRandom(0, 100) >= percent) break;
    ++count;
  }
  return count;
}

std::optional<Trigger> ReinforceSkillInstance(const MapPlayerPtr& player, const SkillInstancePtr& skill) {
  if (std::ranges::distance(skill->Triggers) >= kMaxReinforcedKinds) return std::nullopt;
  const std::vector<Trigger> drawn = GenerateSkillTrigger(player, skill, 1, kRandom);
  // The single attempt may have met a mismatched record. The skill is then unchanged.
  if (drawn.empty()) return std::nullopt;
  skill->Triggers.Add(drawn.front());
  return drawn.front();
}

}  // namespace kalvor::TriggerGenerateLogic
