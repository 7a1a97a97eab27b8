#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/dice.hpp"
#include "data/fwd.hpp"
#include "data/instances.hpp"
#include "data/map_instance.hpp"
#include "data/map_player.hpp"
#include "data/trigger_map.hpp"
#include "engine/core/ordered_map.hpp"

namespace kalvor {

// The whole state of a run. A reference to the current one holds until CreateNew or Load.
class GameRuntimeData {
 public:
  static constexpr char kDefaultHero[] = "陆青禾";

  // Starts a run of the default hero when there is none yet.
  static GameRuntimeData& Instance();
  static GameRuntimeData& I() { return Instance(); }
  // Null when there is none yet.
  static GameRuntimeData* Current();

  // If it fails, the run before stays current.
  static GameRuntimeData& CreateNew(const std::string& selectRoleKey,
                                    const std::vector<const cfg::SkillBag*>& skillBags = {});

  // ---- Saves

  static bool HasSave(int index = 0);
  void Save(int index = 0) const;
  // Reads and checks a slot without installing it. A missing or unusable one fails with an error
  // that says why, and changes nothing.
  static std::unique_ptr<GameRuntimeData> Load(int index);
  // Makes a run that was read the current one.
  static GameRuntimeData& Load(std::unique_ptr<GameRuntimeData> runtime);

  // ---- Roles. A search yields null when it finds nothing.

  MapPlayerPtr Zhujue() const { return GetPlayer(0); }  // The hero.
  MapPlayerPtr CurrentPlayer() const { return GetPlayer(CurrentPlayerId); }
  void SetCurrentPlayer(const MapPlayer& player) { CurrentPlayerId = player.Id; }
  MapPlayerPtr GetPlayer(int id) const;
  MapPlayerPtr GetPlayer(std::string_view playerName) const;
  std::vector<MapPlayerPtr> GetPlayers() const;
  std::vector<MapPlayerPtr> GetAllEnemies() const;  // Those who must be fought.
  // Whether this very role is registered. Ids are used again, so an id alone cannot tell.
  bool HasPlayer(const MapPlayerPtr& player) const;
  void AddPlayer(MapPlayerPtr player);  // Gives it its id.
  // Removes this very role, never the hero, and says whether it did. What hung on it in the current run ends with it.
  bool RemovePlayer(MapPlayerPtr player);

  void AddTeamMate(MapPlayerPtr player) { TeamMates.push_back(std::move(player)); }
  // True only the first time in the run, saves included, that it is called for that team mate:
  // the time to give him his skills, triggers and talents.
  bool MarkTeamMatePrepared(const MapPlayerPtr& mate);

  // ---- Factions and tasks

  ForceInstance* GetForce(std::string_view key);
  ForceInstance* ChangeForceFame(std::string_view key, int value);
  TaskInstancePtr GetTask(std::string_view taskId) const;
  void AddTask(TaskInstancePtr task);  // A second task of the same id is logged and dropped.
  void RemoveTask(std::string taskId);

  // ---- KeyValues and the counters in it. An absent counter is 0; Add yields the new value.

  std::string GetKeyValue(const std::string& key, std::string defaultValue = {}) const;
  int GetKeyValueInt(const std::string& key, int defaultValue = 0) const;
  void SetKeyValue(const std::string& key, std::string value);

  bool HasCounter(const std::string& key) const;
  int GetCounter(const std::string& key) const;
  int AddCounter(const std::string& key, int value);
  void SetCounter(const std::string& key, int value);

  int GetRoundCounter(const std::string& key) const;
  int AddRoundCounter(const std::string& key, int value);
  void SetRoundCounter(const std::string& key, int value);
  void RemoveAllRoundCounter();

  int GetTenDaysCounter(const std::string& key) const;
  int AddTenDaysCounter(const std::string& key, int value);
  void SetTenDaysCounter(const std::string& key, int value);
  void RemoveAllTenDaysCounter();

  int GetSkillUseCount(const std::string& skillKey) const;
  void AddSkillUseCount(const std::string& skillKey);

  // ---- Inheritance items

  void AddInheritItem(const std::string& key);  // It must not be there yet.
  void RemoveInheritItem(const std::string& key);
  void FinishInheritItem(const std::string& key);
  bool HasSelectedInherit(const std::string& key) const;
  std::vector<std::string> GetAllInherit() const;  // Those not finished yet.

  // ---- Triggers of the current ten-day period

  void AddXunTrigger(Trigger trigger) { CurrentXunTriggers.Add(std::move(trigger)); }
  TriggerList GetXunTriggers(NameKey name) const { return CurrentXunTriggers.Get(name); }
  int GetXunTriggersSumInt(NameKey name, int index = 0) const;
  double GetXunTriggerSumDouble(NameKey name, int index = 0) const;
  bool HasXunTrigger(NameKey key) const { return CurrentXunTriggers.Has(key); }
  bool HasXunTrigger(NameKey key, std::string_view value) const;

  // Every star of every skill in the run's bags, in table order. Worked out once.
  const std::vector<const cfg::Skill*>& GetCanGetSkills() const;

  // ---- State

  int CurrentRound = 1;
  int CurrentXun = 1;
  kalvor::Dice Dice;
  OrderedMap<int, MapPlayerPtr> Players;  // Everyone on the map; the hero has id 0.
  int CurrentPlayerId = 0;
  kalvor::MapInstance MapInstance;
  OrderedMap<std::string, std::string> MapStories;  // How often each event and story has run.
  std::vector<MapPlayerPtr> TeamMates;              // In the order they joined; not on the map.
  int CurrentMeetEnemyId = -1;
  std::vector<int> ExecutedTriggerEvents;
  std::vector<std::string> ExecutedXunEvents;
  OrderedMap<std::string, std::string> KeyValues;
  std::vector<ForceInstance> Forces;
  OrderedMap<std::string, int> InheritItems;  // 0 chosen, 1 finished.
  std::vector<TaskInstancePtr> Tasks;
  TriggerMap CurrentXunTriggers;
  std::vector<std::string> UnLockedSkillCardPackages;
  std::vector<std::string> LevelUpSelectBonus;
  int LifeCount = 0;     // Defeats the hero can still take.
  int LifeCost = 0;      // Defeats he has taken.
  int SkillBagSize = 0;  // How many unequipped skills he may keep.
  int DeckCostMaxPoint = 0;
  int EnemyScore = 0;
  int PendingLevelUps = 0;  // Levels that the hero has gained and not been rewarded for yet.
  // The round has begun and waits for the player. A run loaded with this set goes on from there.
  bool IsWaitingForOperation = false;

 private:
  mutable std::vector<const cfg::Skill*> skillPool_;
};

}  // namespace kalvor
