/*
 * Gathers the skill names of the bags into a set, then filters the skill table by OriginSkill, so
 * overlapping bags add no duplicates.
 */
#include "data/skill_pool.hpp"

#include <set>

#include "config/tables.hpp"

namespace kalvor {

std::vector<const cfg::Skill*> SkillsOfBags(const std::vector<std::string>& bagKeys) {
  const cfg::Tables& tables = ConfigTables::Tables();
  // Holds views into the bag records, not copies of the names.
  std::set<std::string_view> families;
  for (const std::string& key : bagKeys) {
    const cfg::SkillBag& bag = tables.TbSkillBag.Get(key);
    families.insert(bag.Skills.begin(), bag.Skills.end());
  }
  std::vector<const cfg::Skill*> pool;
  for (const cfg::Skill& skill : tables.TbSkills.DataList()) {
    if (families.contains(skill.OriginSkill)) pool.push_back(&skill);
  }
  return pool;
}

}  // namespace kalvor
