/*
 * Owns the record of the current run and answers questions about its roles, tasks, forces,
 * counters and inherited items. A process-wide slot holds the one current record; CreateNew and
 * Load replace it, and Instance creates a default run when there is none. Both put the new record
 * into the slot before they finish preparing it, because code called on the way may ask for the
 * current run. The counters share the KeyValues table with the plain keys and are told apart by a
 * prefix, so saving or clearing that table affects them all.
 */
#include "data/game_runtime_data.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "config/tables.hpp"
#include "data/counters.hpp"
#include "data/game_board.hpp"
#include "data/hooks.hpp"
#include "data/map_player_factory.hpp"
#include "data/skill_pool.hpp"
#include "engine/core/log.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("GameRuntimeData");

// The only owner of the current run: replacing the pointer destroys the old run, and references to
// it with it.
struct CurrentRun {
  std::unique_ptr<GameRuntimeData> record;
};

std::unique_ptr<GameRuntimeData>& CurrentRecord() { return ProcessSlot<CurrentRun>::Get().record; }

// He gains his first talents only once he is in the run: that is where their commands look for the hero.
MapPlayerPtr AddHero(GameRuntimeData& run, const std::string& key) {
  // The map has to be in place already, since the hero starts on its initial location.
  const GridPos start = run.MapInstance.GetInitLocationInstance()->Position;
  MapPlayerPtr hero =
      MapPlayerFactory::CreateMapPlayer(key, start, MapPlayer::Type::Player, 1, {}, MapPlayer::TalentCommands::Skip);
  run.AddPlayer(hero);
  // The keys are moved out first, so the loop runs over a list of its own while AddTalent works on
  // the hero.
  for (const std::string& talent : std::exchange(hero->TalentsKeys, {})) hero->AddTalent(talent);
  // Comes after the talents, so that whatever they add to the maximum is filled as well.
  hero->Health = hero->MaxHealth();
  return hero;
}

// The order matters: the map gives the hero his start, and the hero must be in the run before his
// talents and triggers act.
void SetUp(GameRuntimeData& run, const std::string& heroKey, const std::vector<const cfg::SkillBag*>& bags) {
  run.MapInstance = MapFactory::CreateMapInstance(GameBoard::Load());
  const MapPlayerPtr hero = AddHero(run, heroKey);

  const cfg::SelectRole& choice = ConfigTables::Tables().TbSelectRole.Get(heroKey);
  // Plain assignments after the talents have been gained, so the numbers of the table stand
  // whatever a talent's command did to these three.
  run.SkillBagSize = choice.InitSkillBagSize;
  run.DeckCostMaxPoint = choice.InitDeckCostPoint;
  run.LifeCount = choice.InitLifeCount;
  hero->InitTriggers();
  hero->IsClockwise = false;
  // Only the key of each bag is kept; the pointers must not be null.
  for (const cfg::SkillBag* bag : bags) run.UnLockedSkillCardPackages.push_back(bag->Key);
  run.CurrentRound = 0;
}

}  // namespace

GameRuntimeData& GameRuntimeData::Instance() {
  GameRuntimeData* run = Current();
  // While CreateNew is at work, Current already yields the unfinished run, so a call from a
  // talent's command gets that one and does not start another.
  return run ? *run : CreateNew(kDefaultHero);
}

GameRuntimeData* GameRuntimeData::Current() { return CurrentRecord().get(); }

GameRuntimeData& GameRuntimeData::CreateNew(const std::string& selectRoleKey,
                                            const std::vector<const cfg::SkillBag*>& skillBags) {
  // Current from the start: the commands of the hero's first talents already act on the new run.
  auto previous = std::exchange(CurrentRecord(), std::make_unique<GameRuntimeData>());
  try {
    SetUp(*Current(), selectRoleKey, skillBags);
  } catch (...) {
    // Brings back the run that was current before, or none, and destroys the half-built one, so a
    // failed start leaves the caller where he was.
    CurrentRecord() = std::move(previous);
    throw;
  }
  return *Current();
}

GameRuntimeData& GameRuntimeData::Load(std::unique_ptr<GameRuntimeData> runtime) {
  // The record must not be null. It becomes current before any role binds its data, so a lookup of
  // the current run during BindData finds this one.
  CurrentRecord() = std::move(runtime);
  GameRuntimeData& run = *Current();
  for (const auto& [id, role] : run.Players) role->BindData();
  // Team mates are held in a list apart from Players, so they need a pass of their own.
  for (const MapPlayerPtr& mate : run.TeamMates) mate->BindData();
  return run;
}

MapPlayerPtr GameRuntimeData::GetPlayer(int id) const { return Players.GetOr(id, nullptr); }

// Names need not be unique: the first match in the order of Players wins, and null means no match.
MapPlayerPtr GameRuntimeData::GetPlayer(std::string_view playerName) const {
  for (const auto& [id, role] : Players) {
    if (role->PlayerName == playerName) return role;
  }
  return nullptr;
}

std::vector<MapPlayerPtr> GameRuntimeData::GetPlayers() const {
  std::vector<MapPlayerPtr> roles;
  for (const auto& [id, role] : Players) roles.push_back(role);
  return roles;
}

std::vector<MapPlayerPtr> GameRuntimeData::GetAllEnemies() const {
  std::vector<MapPlayerPtr> roles = GetPlayers();
  std::erase_if(roles, [](const MapPlayerPtr& role) { return !role->NeedsBattle(); });
  return roles;
}

// Compares the object and not just the id, so a role that has left does not pass for a newer one
// with the same id.
bool GameRuntimeData::HasPlayer(const MapPlayerPtr& player) const { return player && GetPlayer(player->Id) == player; }

void GameRuntimeData::AddPlayer(MapPlayerPtr player) {
  int next = 0;
  // One above the highest id in use: 0 and 2 lead to 3, so gaps stay open. Once the role with the
  // highest id is removed, its id is given out again.
  for (const auto& [id, role] : Players) next = std::max(next, id + 1);
  player->Id = next;
  Players[next] = std::move(player);
}

bool GameRuntimeData::RemovePlayer(MapPlayerPtr player) {
  // The hero can never be removed, and a role that is not in this run is refused.
  if (!HasPlayer(player) || player->IsPlayer()) return false;
  Players.Remove(player->Id);
  const auto& left = DataHooks::Instance().RoleLeft;
  // The role is already out of Players when the hook runs, but the by-value `player` keeps it
  // alive. A record that is not the current run stays silent.
  if (left && this == Current()) left(*player);
  return true;
}

bool GameRuntimeData::MarkTeamMatePrepared(const MapPlayerPtr& mate) {
  // Team mates never leave, so a place in the list names one for the whole run.
  const auto place = std::ranges::find(TeamMates, mate);
  if (place == TeamMates.end()) throw std::invalid_argument(mate->Key + " is no team mate.");
  // The mark is an ordinary key value: the third team mate gets "PreparedTeamMate_2". Its presence
  // alone counts, so only the first call for a mate yields true.
  const std::string key = Format("PreparedTeamMate_{0}", place - TeamMates.begin());
  if (KeyValues.Contains(key)) return false;
  SetKeyValue(key, "1");
  return true;
}

ForceInstance* GameRuntimeData::GetForce(std::string_view key) {
  const auto found = std::ranges::find(Forces, key, &ForceInstance::Key);
  // Points at the entry in Forces itself, so a change made through it changes the run.
  return found == Forces.end() ? nullptr : &*found;
}

ForceInstance* GameRuntimeData::ChangeForceFame(std::string_view key, int value) {
  ForceInstance* force = GetForce(key);
  if (force) {
    // Stops at the limits of int instead of wrapping round.
    force->Fame = SaturatingAdd(force->Fame, value);
  } else {
    kLogger.Error("找不到势力:{0}", key);
  }
  return force;
}

TaskInstancePtr GameRuntimeData::GetTask(std::string_view taskId) const {
  const auto found = std::ranges::find(Tasks, taskId, &TaskInstance::TaskId);
  return found == Tasks.end() ? nullptr : *found;
}

void GameRuntimeData::AddTask(TaskInstancePtr task) {
  // The id identifies a task, so a second one with the same id is logged and dropped, and the
  // first stays.
  if (GetTask(task->TaskId)) return kLogger.Error("任务{0}已经存在", task->TaskId);
  Tasks.push_back(std::move(task));
}

void GameRuntimeData::RemoveTask(std::string taskId) {
  // An unknown id makes GetTask yield null, which matches no entry, so nothing is erased and the
  // error is logged.
  if (std::erase(Tasks, GetTask(taskId)) == 0) kLogger.Error("任务{0}不存在", taskId);
}

std::string GameRuntimeData::GetKeyValue(const std::string& key, std::string defaultValue) const {
  return KeyValues.GetOr(key, std::move(defaultValue));
}

int GameRuntimeData::GetKeyValueInt(const std::string& key, int defaultValue) const {
  return Counters::Get(KeyValues, key, defaultValue);
}

void GameRuntimeData::SetKeyValue(const std::string& key, std::string value) { KeyValues[key] = std::move(value); }

bool GameRuntimeData::HasCounter(const std::string& key) const {
  // Tells a counter that was never set from one that stands at 0.
  return KeyValues.Contains(Counters::kGamePrefix + key);
}

int GameRuntimeData::GetCounter(const std::string& key) const {
  return Counters::Get(KeyValues, Counters::kGamePrefix + key);
}

int GameRuntimeData::AddCounter(const std::string& key, int value) {
  return Counters::Add(KeyValues, Counters::kGamePrefix + key, value);
}

void GameRuntimeData::SetCounter(const std::string& key, int value) {
  Counters::Set(KeyValues, Counters::kGamePrefix + key, value);
}

int GameRuntimeData::GetRoundCounter(const std::string& key) const {
  return Counters::Get(KeyValues, Counters::kRoundPrefix + key);
}

int GameRuntimeData::AddRoundCounter(const std::string& key, int value) {
  return Counters::Add(KeyValues, Counters::kRoundPrefix + key, value);
}

void GameRuntimeData::SetRoundCounter(const std::string& key, int value) {
  Counters::Set(KeyValues, Counters::kRoundPrefix + key, value);
}

void GameRuntimeData::RemoveAllRoundCounter() { Counters::RemoveAll(KeyValues, Counters::kRoundPrefix); }

int GameRuntimeData::GetTenDaysCounter(const std::string& key) const {
  return Counters::Get(KeyValues, Counters::kTenDaysPrefix + key);
}

int GameRuntimeData::AddTenDaysCounter(const std::string& key, int value) {
  return Counters::Add(KeyValues, Counters::kTenDaysPrefix + key, value);
}

void GameRuntimeData::SetTenDaysCounter(const std::string& key, int value) {
  Counters::Set(KeyValues, Counters::kTenDaysPrefix + key, value);
}

void GameRuntimeData::RemoveAllTenDaysCounter() { Counters::RemoveAll(KeyValues, Counters::kTenDaysPrefix); }

int GameRuntimeData::GetSkillUseCount(const std::string& skillKey) const {
  return Counters::Get(KeyValues, Counters::kUseSkillPrefix + skillKey);
}

void GameRuntimeData::AddSkillUseCount(const std::string& skillKey) {
  Counters::Add(KeyValues, Counters::kUseSkillPrefix + skillKey, 1);
}

void GameRuntimeData::AddInheritItem(const std::string& key) {
  // Without this check, adding a finished item again would set it back to unused.
  if (HasSelectedInherit(key)) throw std::invalid_argument(Format("\"{0}\" is inherited already.", key));
  InheritItems[key] = 0;
}

void GameRuntimeData::RemoveInheritItem(const std::string& key) { InheritItems.Remove(key); }

// The value is 0 while the item is unused and 1 once it is finished. A finished item stays in the
// table, so HasSelectedInherit still finds it.
void GameRuntimeData::FinishInheritItem(const std::string& key) { InheritItems[key] = 1; }

bool GameRuntimeData::HasSelectedInherit(const std::string& key) const { return InheritItems.Contains(key); }

std::vector<std::string> GameRuntimeData::GetAllInherit() const {
  std::vector<std::string> unused;
  for (const auto& [key, finished] : InheritItems) {
    if (finished == 0) unused.push_back(key);
  }
  return unused;
}

int GameRuntimeData::GetXunTriggersSumInt(NameKey name, int index) const {
  return CurrentXunTriggers.SumInt(name, index);
}

double GameRuntimeData::GetXunTriggerSumDouble(NameKey name, int index) const {
  return CurrentXunTriggers.SumDouble(name, index);
}

bool GameRuntimeData::HasXunTrigger(NameKey key, std::string_view value) const {
  return CurrentXunTriggers.Has(key, value);
}

const std::vector<const cfg::Skill*>& GameRuntimeData::GetCanGetSkills() const {
  // Filled on first use and then kept: the unlocked bags are read only while the pool is empty, so
  // a bag unlocked later does not show in a pool that is already filled.
  if (skillPool_.empty()) skillPool_ = SkillsOfBags(UnLockedSkillCardPackages);
  return skillPool_;
}

}  // namespace kalvor
