#pragma once

#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/core/ordered_map.hpp"

namespace kalvor {

// What outlives a run. Its own operations save it at once; a field that is changed directly reaches
// the file with the next save.
class GlobalSaveData {
 public:
  // Read from the save file on first use; empty when the file has none.
  static GlobalSaveData& Instance();
  static GlobalSaveData& I() { return Instance(); }
  static void CreateNew();
  static bool TryLoad();
  // A failure is logged and shown as a notice. The record stays as it is, for the next save to write.
  void Save() const;

  int GetKeyValue(const std::string& key) const;  // 0 when absent.
  void AddKeyValues(const std::string& key, int value);

  // The best score of earlier runs.
  int GetInheritPoints() const;
  void AddInheritPoints(int value);
  bool RefreshInheritPoints(int value);  // Keeps the value, and says so, unless it is lower.
  void UseInheritPoints(int value);      // Does not save.

  // Earned through achievements.
  int GetExtraInheritPoints() const;
  void AddExtraInheritPoints(int value);
  int GetExtraCardGroupCostLimit() const;
  void AddExtraCardGroupCostLimit(int value);

  void FinishAchievement(const std::string& achievementId);
  bool IsAchievementFinished(const std::string& achievementId) const;
  void UnlockSkillCardPackage(const std::string& packageId);
  bool IsSkillCardPackageUnlocked(const std::string& packageId) const;
  std::vector<const cfg::Skill*> GetCanGetSkills() const;  // Those of the unlocked bags.

  // Forgets everything but AchievementPoints.
  void Clear();

  OrderedMap<std::string, std::string> KeyValues;
  std::vector<std::string> UnlockedSkillCardPackages;
  int AchievementPoints = 0;
  std::vector<std::string> UnlockedAchievements;
};

}  // namespace kalvor
