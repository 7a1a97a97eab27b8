/*
 * Keeps one process-wide record of counters, achievements and unlocked bags, and mirrors it to the
 * save store as JSON. The first Instance call reads the saved record through TryLoad, and a
 * missing or unreadable one gives way to an empty record. Changes are made in memory first and
 * then written by Save. Store swallows a SaveError, so the memory can be ahead of the file until a
 * later save succeeds. Counters are kept as text in KeyValues and go through Counters.
 */
#include "data/global_save_data.hpp"

#include <algorithm>
#include <memory>

#include "data/counters.hpp"
#include "data/dialogs.hpp"
#include "data/save_codec.hpp"
#include "data/skill_pool.hpp"
#include "engine/core/log.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("GlobalSaveData");
constexpr char kSaveKey[] = "GlobalSaveData";
constexpr char kInheritPoints[] = "InheritPoints";
constexpr char kExtraInheritPoints[] = "ExtraInheritPoints";
constexpr char kExtraCardGroupCostLimit[] = "ExtraCardGroupCostLimit";

// The flag tells a record that is rightly empty from one that was never read. Without it, Instance
// could not know when to stop loading.
struct CurrentProfile {
  GlobalSaveData record;
  bool loaded = false;
};

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::ranges::find(keys, key) != keys.end();
}

// A full disk must not break off the battle, the achievement or the scoring that made the change.
void Store(std::string_view key, const Json& value) {
  try {
    SaveStore::Save(key, value);
  } catch (const SaveError& error) {
    kLogger.Error("Saving failed: {0}", error.what());
    // The log entry is written in either case; the notice needs dialogs, which may not exist yet
    // when this runs during loading.
    if (UITools::GetDialogs()) UITools::PopInfo("保存失败：传承与成就未能写入存档");
  }
}

// The table holds text, so "abc" reads back as well as "12" does. Checking at load time turns a
// bad entry into a SaveError there, before any counter code meets it.
void CheckNumbers(const Counters::Table& table) {
  for (const auto& [key, text] : table) {
    if (!TryParseInt(text)) throw SaveError(Format("{0}.KeyValues.{1} is not a number.", kSaveKey, key));
  }
}

}  // namespace

GlobalSaveData& GlobalSaveData::Instance() {
  if (!ProcessSlot<CurrentProfile>::Get().loaded) CreateNew();
  return ProcessSlot<CurrentProfile>::Get().record;
}

// Prefers what is saved and starts empty only when TryLoad yields nothing. The slot is assigned in
// place, so a reference from Instance stays valid and sees the new content.
void GlobalSaveData::CreateNew() {
  if (!TryLoad()) ProcessSlot<CurrentProfile>::Get() = {.record = {}, .loaded = true};
}

bool GlobalSaveData::TryLoad() {
  if (!SaveStore::KeyExists(kSaveKey)) return false;
  const Json saved = SaveStore::Load(kSaveKey);
  // Filled apart from the slot, so that a read that fails halfway leaves the current record
  // untouched.
  GlobalSaveData record;
  try {
    SaveReader(saved, kSaveKey).Read(record);
    CheckNumbers(record.KeyValues);
  } catch (const SaveError& error) {
    // The game has to start all the same, and its first change would overwrite what is there.
    kLogger.Error(error.what());
    // A key of its own keeps the unreadable data out of reach of the next Save, which writes to
    // kSaveKey.
    const std::string aside = std::string(kSaveKey) + "_Damaged";
    Store(aside, saved);
    SaveStore::NoteSetAside(aside);
    return false;
  }
  ProcessSlot<CurrentProfile>::Get() = {.record = std::move(record), .loaded = true};
  return true;
}

void GlobalSaveData::Save() const { Store(kSaveKey, SaveWriter::Write(*this)); }

int GlobalSaveData::GetKeyValue(const std::string& key) const { return Counters::Get(KeyValues, key); }

void GlobalSaveData::AddKeyValues(const std::string& key, int value) {
  Counters::Add(KeyValues, key, value);
  Save();
}

int GlobalSaveData::GetInheritPoints() const { return GetKeyValue(kInheritPoints); }

void GlobalSaveData::AddInheritPoints(int value) { AddKeyValues(kInheritPoints, value); }

bool GlobalSaveData::RefreshInheritPoints(int value) {
  // An absent counter falls back to the value itself, so the first score passes. With 50 stored,
  // 40 is refused, while 50 and 60 are both written and return true.
  if (value < Counters::Get(KeyValues, kInheritPoints, value)) return false;
  Counters::Set(KeyValues, kInheritPoints, value);
  Save();
  return true;
}

void GlobalSaveData::UseInheritPoints(int value) {
  if (!KeyValues.Contains(kInheritPoints)) return kLogger.Error("UseInheritPoints: 传承点不足");
  Counters::Add(KeyValues, kInheritPoints, -value);
}

int GlobalSaveData::GetExtraInheritPoints() const { return GetKeyValue(kExtraInheritPoints); }

void GlobalSaveData::AddExtraInheritPoints(int value) { AddKeyValues(kExtraInheritPoints, value); }

int GlobalSaveData::GetExtraCardGroupCostLimit() const { return GetKeyValue(kExtraCardGroupCostLimit); }

void GlobalSaveData::AddExtraCardGroupCostLimit(int value) { AddKeyValues(kExtraCardGroupCostLimit, value); }

void GlobalSaveData::FinishAchievement(const std::string& achievementId) {
  // Returning early keeps each id in the list once and spares a write to the file.
  if (IsAchievementFinished(achievementId)) return;
  UnlockedAchievements.push_back(achievementId);
  Save();
}

bool GlobalSaveData::IsAchievementFinished(const std::string& achievementId) const {
  return Holds(UnlockedAchievements, achievementId);
}

void GlobalSaveData::UnlockSkillCardPackage(const std::string& packageId) {
  if (IsSkillCardPackageUnlocked(packageId)) return;
  UnlockedSkillCardPackages.push_back(packageId);
  Save();
}

bool GlobalSaveData::IsSkillCardPackageUnlocked(const std::string& packageId) const {
  return Holds(UnlockedSkillCardPackages, packageId);
}

std::vector<const cfg::Skill*> GlobalSaveData::GetCanGetSkills() const {
  return SkillsOfBags(UnlockedSkillCardPackages);
}

void GlobalSaveData::Clear() {
  KeyValues = {};
  UnlockedAchievements.clear();
  UnlockedSkillCardPackages.clear();
  // Saved at once, or the next start would bring the old counters and unlocks back.
  Save();
}

}  // namespace kalvor
