// The words in which places and encounters are written: talk, fights, rewards, shops, skills and endings.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "commands/refusal.hpp"
#include "config/records/rewards.hpp"
#include "data/dialogs.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "interpreter/command_context.hpp"
#include "rules/game_windows.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::Locations {

using MapPlayerLogic::AnnounceChange;
using MapPlayerLogic::ChangeExp;
using MapPlayerLogic::ChangeHealth;
using MapPlayerLogic::ChangeMoney;
using MapPlayerLogic::SetHealth;

inline GameRuntimeData& Run() { return GameRuntimeData::Instance(); }
inline MapGameManager& Game() { return MapGameManager::Instance(); }
// The cell on which the hero stands.
LocationInstance& Here(const CommandContext& context);

// ---- Talk

inline constexpr char kWhatToDo[] = "请选择操作";
// A menu title: the scene, then the hero by name asked what to do.
std::string AskWhatToDo(const MapPlayer& hero, std::string_view scene);

Task<> Say(std::string text);
// Yields the place of the option chosen.
Task<int> Ask(std::string title, std::vector<std::string> options);
// The same, where the last option leaves and does nothing else.
Task<int> AskOrLeave(std::string title, std::vector<std::string> options);

inline constexpr ILogger kPlaceLogger = LogManager::GetLogger("NormalCommandsCollection");
// Logs "玩家", the hero's name and the deed.
void LogDeed(const MapPlayer& hero, std::string_view deed);
void LogChoice(const MapPlayer& hero, std::string_view choice);
void LogBonusLevel(auto level) { kPlaceLogger.Info("玩家奖励等级为{0}", level); }

// ---- Other commands

Task<> RunCommand(CommandContext context, std::string name, std::vector<std::string> args = {});
Task<> RunEvent(CommandContext context, std::string key);

// ---- Fights

// A draw counts as a defeat in every scene.
inline bool IsWon(const BattleResultInfo& battle) { return battle.Result == BattleResult::Player1Wins; }
// The hero without team mates or preparation against a configured team of his level. True when he wins.
Task<bool> FightAlone(MapPlayerPtr hero, std::string battleKey);
// With all that winning or losing against that map role brings.
Task<BattleResultInfo> FightMapRole(MapPlayerPtr role);
// The same against a role of the hero's level that is made for this one battle.
Task<BattleResultInfo> FightNewcomer(const MapPlayer& hero, const std::string& key);
// 0 for a win within 10 rounds, 1 within 20, else 2.
int PaceOf(const BattleResultInfo& battle);

// ---- Rewards and shops

// Fresh dice: what cards have done to the run's own does not count.
inline int RollDice(int count) { return Dice().Roll(count); }
// The pay for a day's work, which grows with the root of a roll.
int RollWage(int diceCount, int rate, float benefitRatio);
// `level`, raised by the hero's luck.
float LuckyLevel(const MapPlayer& hero, int level);
Task<> OfferBonus(std::string_view tags, int bonusLevel);
Task<> OfferTalents(const std::string& collectionKey);

// These goods for the hero's money, in a shop that also buys his skills.
ShopOffer OfferOf(std::string name, ShopItems goods, const MapPlayerPtr& hero);
Task<> OpenShop(const cfg::Shop& shop, const MapPlayerPtr& hero);

// ---- The hero

// His highest attribute. Wuxing wins a tie, and after it the earlier one.
RoleProperty LeadingAttribute(const MapPlayer& hero);
// Two more points a level in each of these attributes.
void BoostGrowth(MapPlayer& hero, std::initializer_list<RoleProperty> attributes);

using SkillRecords = std::vector<const cfg::Skill*>;
using Skills = std::vector<SkillInstancePtr>;

// How many affixes a new skill gets, and at what percentage of their best values.
struct Affixes {
  int count;
  int valueRate;
};
inline constexpr Affixes kNoAffixes{0, 0};
inline constexpr Affixes kRandomAffixes{-1, -1};
constexpr Affixes BestAffixes(int count) { return {count, 100}; }

// Puts a new skill into the bag. Null, with an error logged, when the tables have no such record.
SkillInstancePtr GiveSkill(MapPlayer& hero, const std::string& key, int star, Affixes affixes = kNoAffixes);
// Trades the skill for a new one of its key, which lands in the bag. Without a record at that star he keeps the old
// one, and the result is false.
bool RemakeSkill(MapPlayer& hero, SkillInstancePtr skill, int star, Affixes affixes);
Skills OfOneStar(Skills skills);

struct Rarities {
  int lowest = kMinInt;
  int highest = kMaxInt;

  bool Includes(int rare) const { return rare >= lowest && rare <= highest; }
};
// Just the next rarity, or the highest again.
Rarities OneRarerThan(const SkillInstance& skill);
// What the run's skill bags hold at that star.
SkillRecords ObtainableSkills(int star, Rarities rarities = {});
// Lets the player look at these and pick one; null when he closes the window.
Task<const cfg::Skill*> PickSkillRecord(MapPlayerPtr hero, std::string title, SkillRecords records);

// ---- Tasks and figures

void AddTask(TaskInstance task);
void AnnounceTasks();
// Clears what a finished chain has kept in the run.
void ForgetKeys(std::initializer_list<const char*> keys);
// Adds a task that follows a story, with a notice.
void BeginStoryTask(TaskInstance task);

// A map enemy whose role and record have that key.
MapPlayerPtr MakeEnemy(const std::string& key, GridPos position, int level);
// The figure that the hero has met; null outside a meeting.
MapPlayerPtr MetRole(const CommandContext& context);
// Takes that figure off the map.
Task<> Dismiss(CommandContext context);
// The usual end of an encounter: the figure leaves and the views of the hero redraw.
Task<> Conclude(CommandContext context);
// The same, with last words after the figure has gone.
Task<> ConcludeWith(CommandContext context, std::string lastWords);

}  // namespace kalvor::Locations
