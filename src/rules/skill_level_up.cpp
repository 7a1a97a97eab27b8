// The part of MapPlayerLogic that merges three equal skills into a stronger one.

#include <algorithm>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/scope_exit.hpp"
#include "rules/game_windows.hpp"
#include "rules/map_player_logic.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "rules/trigger_generate_logic.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapPlayerLogic");
constexpr std::string_view kSpecialPrefix = "Special_";
constexpr std::size_t kMergeCost = 3;

struct Triple {
  std::string key;  // of the skill that they become
  int star = 0;
  std::vector<SkillInstancePtr> skills;
};

std::string_view BaseKey(const SkillInstance& skill) {
  return std::string_view(skill.Key).substr(skill.Key.starts_with(kSpecialPrefix) ? kSpecialPrefix.size() : 0);
}

// A special skill counts as a copy of its plain twin, and owning one makes the result special.
std::vector<Triple> FindTriples(const MapPlayer& player) {
  const std::vector<SkillInstancePtr> owned = player.GetAllSkills();
  OrderedMap<std::pair<NameKey, int>, std::vector<SkillInstancePtr>> groups;
  for (const SkillInstancePtr& skill : owned) {
    auto& group = groups[{BaseKey(*skill), skill->Star}];
    // A team mate lists each of his skills both as owned and as equipped.
    if (group.size() < kMergeCost && std::ranges::count(group, skill) == 0) group.push_back(skill);
  }

  std::vector<Triple> triples;
  for (const auto& [name, group] : groups) {
    if (group.size() < kMergeCost) continue;
    const SkillInstance& first = *group.front();
    const std::string specialKey = std::string(kSpecialPrefix) + first.Key;
    const bool special = std::ranges::any_of(owned, [&](const auto& skill) { return skill->Key == specialKey; });
    triples.push_back({special ? specialKey : first.Key, first.Star, group});
  }
  return triples;
}

Task<bool> MergeToStar2(MapPlayerPtr player, Triple triple) {
  const cfg::Skill* next = ConfigTables::Tables().TbSkills.Get(triple.key, 2);
  if (!next) co_return false;
  kLogger.Debug("自动升级技能:" + next->Name);
  co_await UITools::ShowMessageAsync(Format("自动升级技能:{0}到{1}级", next->Name, 2));
  SkillBoardEditor(player).Replace(triple.skills, TriggerGenerateLogic::GenerateSkillInstance(player, next));
  co_return true;
}

}  // namespace

Task<bool> MapPlayerLogic::AutoLevelUpSkills(MapPlayerPtr player) {
  // A second check during the first one's window would spend the same copies again.
  static bool merging = false;
  if (std::exchange(merging, true)) co_return false;
  const ScopeExit done([] { merging = false; });

  for (const Triple& triple : FindTriples(*player)) {
    if (triple.star == 1 && co_await MergeToStar2(player, triple)) co_return true;
    if (triple.star == 2 && co_await ShowStar3SkillSelect(player, triple.key, 3, triple.skills)) co_return true;
  }
  co_return false;
}

std::vector<const cfg::Skill*> MapPlayerLogic::GetStar3Variants(const std::string& spSkillKey, int level) {
  std::vector<const cfg::Skill*> variants;
  for (const char* suffix : {"1", "2"}) {
    if (const cfg::Skill* skill = ConfigTables::Tables().TbSkills.Get(spSkillKey + suffix, level)) {
      variants.push_back(skill);
    }
  }
  return variants;
}

Task<SkillInstancePtr> MapPlayerLogic::ShowStar3SkillSelect(MapPlayerPtr player, std::string spSkillKey, int level,
                                                            std::vector<SkillInstancePtr> skillList) {
  return GameWindows::ShowSkillLevelUp(std::move(player), std::move(skillList), GetStar3Variants(spSkillKey, level));
}

}  // namespace kalvor
