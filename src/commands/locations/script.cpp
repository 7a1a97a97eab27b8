/*
 * Carries out the shared steps from which places and encounters are built: menus, fights, wages,
 * shops, skill trades, tasks and endings. Most are thin wrappers that fill in usual arguments for
 * the game windows, the factories and the run's data. Those that return another task without
 * co_await do their own work at the call, so their reference parameters need not outlive it. An
 * encounter usually ends in Conclude or ConcludeWith, which go through Dismiss.
 */
#include "commands/locations/script.hpp"

#include "config/tables.hpp"
#include "data/game_event_id.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/event_bus.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules/shop/shop_logic.hpp"

namespace kalvor::Locations {

// Throws a CommandError when no cell lies at the hero's position, so callers can use the reference
// without a check.
LocationInstance& Here(const CommandContext& context) {
  LocationInstance* cell = context.MapInstance->GetLocationInstance(context.SourcePlayer->CurrentLocation);
  if (!cell) throw CommandError(context.SourcePlayer->Key + " is not on the map");
  return *cell;
}

Task<> Say(std::string text) { co_await UITools::ShowMessageAsync(std::move(text)); }

Task<int> Ask(std::string title, std::vector<std::string> options) {
  return UITools::ShowSelectionsAsync(std::move(title), std::move(options));
}

Task<int> AskOrLeave(std::string title, std::vector<std::string> options) {
  // Counted before the list is moved away. With two options the leaving one is index 1; an empty
  // list would give -1.
  const int leave = CountOf(options) - 1;
  return UITools::ShowSelectionsAsync(std::move(title), std::move(options), leave);
}

std::string AskWhatToDo(const MapPlayer& hero, std::string_view scene) {
  return Format("{0}{1}需要做什么呢？", scene, hero.PlayerName);
}

void LogDeed(const MapPlayer& hero, std::string_view deed) { kPlaceLogger.Info("玩家{0}{1}", hero.PlayerName, deed); }

void LogChoice(const MapPlayer& hero, std::string_view choice) { LogDeed(hero, Format("选择了{0}", choice)); }

Task<> RunCommand(CommandContext context, std::string name, std::vector<std::string> args) {
  co_await CommandManager::Instance().ExecuteMethod(std::move(context), std::move(name), std::move(args));
}

Task<> RunEvent(CommandContext context, std::string key) {
  return RunCommand(std::move(context), "触发事件", {std::move(key)});
}

Task<bool> FightAlone(MapPlayerPtr hero, std::string battleKey) {
  co_return IsWon(
      co_await GameWindows::StartBattle({hero}, BattleTeamLogic::GenerateBattleTeam(battleKey, hero->Level), ""));
}

// The kind of battle comes from the map enemy record that the role names.
Task<BattleResultInfo> FightMapRole(MapPlayerPtr role) {
  return Game().BattleWithMapPlayer(role, ConfigTables::Tables().TbMapEnemy.Get(role->MapEnemyKey).MapNpcBattleType);
}

// The key serves for both the role and its map enemy record, and FightMapRole looks up the latter.
Task<BattleResultInfo> FightNewcomer(const MapPlayer& hero, const std::string& key) {
  return FightMapRole(
      MapPlayerFactory::CreateFakeMapPlayer(key, "基础心法", MapPlayer::Type::MapEnemy, hero.Level, key));
}

// Looks at the rounds alone, so a lost fight gets a pace too; ask IsWon first. Rounds 10, 11, 20
// and 21 give 0, 1, 1 and 2.
int PaceOf(const BattleResultInfo& battle) {
  if (battle.Round <= 10) return 0;
  return battle.Round <= 20 ? 1 : 2;
}

// A roll of 4 at rate 10 and ratio 1.5 pays 2 * 10 * 1.5 = 30. Four times the roll only doubles
// the pay.
int RollWage(int diceCount, int rate, float benefitRatio) {
  return ToInt(std::sqrt(static_cast<double>(RollDice(diceCount))) * rate * benefitRatio);
}

float LuckyLevel(const MapPlayer& hero, int level) {
  return hero.GetBonusPackageBenefitRatio() * static_cast<float>(level);
}

Task<> OfferBonus(std::string_view tags, int bonusLevel) {
  return GameWindows::SelectBonus(BonusLogic::GetBonus(tags, bonusLevel), "选择奖励");
}

Task<> OfferTalents(const std::string& collectionKey) {
  return GameWindows::SelectBonus({&ConfigTables::Tables().TbBonusCollection.Get(collectionKey)}, "选择一个天赋");
}

// The purse is read anew at each call, so it follows what the hero spends while the shop is open.
// Callers may replace these fields before they show the offer.
ShopOffer OfferOf(std::string name, ShopItems goods, const MapPlayerPtr& hero) {
  return {.name = std::move(name),
          .buyItems = std::move(goods),
          .sellItems = ShopLogic::GetSellItems(),
          .getMoney = [hero] { return hero->Money(); }};
}

Task<> OpenShop(const cfg::Shop& shop, const MapPlayerPtr& hero) {
  return GameWindows::ShowShop(OfferOf(shop.Key, ShopLogic::GetShopItems(shop, hero), hero));
}

RoleProperty LeadingAttribute(const MapPlayer& hero) {
  using enum RoleProperty;
  RoleProperty leader = Wuxing;
  for (const RoleProperty rival : {All, Bili, Shenfa, Gengu, Fuyuan, Max}) {
    // Strictly greater, so a tie keeps the current leader. With Wuxing at 12, Gengu and Fuyuan at
    // 15 and the rest lower, Gengu wins.
    if (hero.GetFinalAttribute(rival) > hero.GetFinalAttribute(leader)) leader = rival;
  }
  return leader;
}

void BoostGrowth(MapPlayer& hero, std::initializer_list<RoleProperty> attributes) {
  for (const RoleProperty attribute : attributes) {
    hero.AddTriggerMap({MapPlayer::GetAttrString(attribute) + "成长加成", "2"});
  }
}

SkillInstancePtr GiveSkill(MapPlayer& hero, const std::string& key, int star, Affixes affixes) {
  return hero.AddSkill(key, star, true, affixes.count, affixes.valueRate);
}

bool RemakeSkill(MapPlayer& hero, SkillInstancePtr skill, int star, Affixes affixes) {
  // Checked before anything is removed, so a missing record costs the hero nothing.
  if (!ConfigTables::Tables().TbSkills.Get(skill->Key, star)) return false;
  hero.RemoveSkill(skill);
  // The pointer taken by value keeps the old skill alive, so its key can still be read after the
  // removal.
  GiveSkill(hero, skill->Key, star, affixes);
  return true;
}

// Filters its own copy; the caller's list stays whole.
Skills OfOneStar(Skills skills) {
  std::erase_if(skills, [](const SkillInstancePtr& skill) { return skill->Star != 1; });
  return skills;
}

// Rarity 3 gives the range 4 to 4, and rarity 5 stays at 5 to 5.
Rarities OneRarerThan(const SkillInstance& skill) {
  constexpr int kRarest = 5;
  const int rare = std::min(skill.Data().Rare + 1, kRarest);
  return {rare, rare};
}

SkillRecords ObtainableSkills(int star, Rarities rarities) {
  SkillRecords records = Run().GetCanGetSkills();
  std::erase_if(records,
                [&](const cfg::Skill* skill) { return skill->Star != star || !rarities.Includes(skill->Rare); });
  return records;
}

// The window shows skill instances, so each record is wrapped in a sample. Nothing goes into the
// bag here; the caller has to give the skill.
Task<const cfg::Skill*> PickSkillRecord(MapPlayerPtr hero, std::string title, SkillRecords records) {
  Skills samples;
  for (const cfg::Skill* record : records) samples.push_back(std::make_shared<SkillInstance>(*record, hero));
  const SkillInstancePtr picked = co_await GameWindows::ShowSkillInstances(title, samples);
  co_return picked ? &picked->Data() : nullptr;
}

// Sends no event. Callers that want listeners to know call AnnounceTasks afterwards, when the task
// is already in the run.
void AddTask(TaskInstance task) { Run().AddTask(std::make_shared<TaskInstance>(std::move(task))); }

void AnnounceTasks() { GameEventManager::Instance().Send(GameEventID::OnTaskStatusChanged); }

void ForgetKeys(std::initializer_list<const char*> keys) {
  for (const char* key : keys) Run().KeyValues.Remove(key);
}

void BeginStoryTask(TaskInstance task) {
  // Built first, because the next line moves the task and its id away.
  const std::string notice = "更新了信息:" + task.TaskId;
  AddTask(std::move(task));
  UITools::PopInfo(notice);
  AnnounceTasks();
}

MapPlayerPtr MakeEnemy(const std::string& key, GridPos position, int level) {
  return MapPlayerFactory::CreateMapPlayer(key, position, MapPlayer::Type::MapEnemy, level, key);
}

// A target equal to the source means that nobody was met. Dismiss then does nothing, so the
// endings also work outside a meeting.
MapPlayerPtr MetRole(const CommandContext& context) {
  return context.TargetPlayer == context.SourcePlayer ? nullptr : context.TargetPlayer;
}

Task<> Dismiss(CommandContext context) {
  // Only his defeat takes a gatekeeper away.
  if (const MapPlayerPtr met = MetRole(context); met && !met->IsGatekeeper()) co_await Game().DestroyEnemy(met);
}

Task<> Conclude(CommandContext context) {
  co_await Dismiss(context);
  AnnounceChange(context.SourcePlayer);
}

// The redraw waits until the last words have been shown.
Task<> ConcludeWith(CommandContext context, std::string lastWords) {
  co_await Dismiss(context);
  co_await Say(lastWords);
  AnnounceChange(context.SourcePlayer);
}

}  // namespace kalvor::Locations
