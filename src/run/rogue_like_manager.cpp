/*
 * Runs a ladder of battles apart from the map run. StartGame builds a fresh player, StartBattle
 * fights one layer, and a win passes to BattleWin, which hands out the bonus and income, opens the
 * shop on some layers, moves up a layer, merges skills and raises attributes before the board is
 * shown again. Player, TeamMates, Money and CurrentLayer carry the progress between battles, and
 * HasInit guards both battle steps. A loss or draw changes neither layer nor money.
 */
#include "run/rogue_like_manager.hpp"

#include "config/tables.hpp"
#include "data/attribute_rules.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/game_windows.hpp"
#include "rules/models/skill_board_editor.hpp"

namespace kalvor {
namespace {

constexpr std::size_t kCopiesPerMerge = 3;

// The result is a list of one, which is why callers read front(). The two starting draws are
// independent and may give the same skill.
std::vector<std::string> DrawStartingSkill() {
  const std::string pool[] = {"长拳", "迅掌", "扫堂腿", "浪击", "中平剑", "浣花剑", "镖师剑法", "单刀斩法"};
  return ToolsShared::GetRandomElementListInList(pool, 1);
}

MapPlayerPtr MakeEnemy(const cfg::BattleEnemySet& set) {
  const cfg::Tables& tables = ConfigTables::Tables();
  MapPlayerPtr enemy =
      BattleTeamLogic::GenerateMapPlayer(tables.TbRole.Get(set.EnemyKey), set.Level, MapPlayer::Type::Other);
  for (const std::string& text : set.SkillList) {
    // An entry is a key and a number joined by '#': "长拳#2" gives 长拳 and 2. An entry without the
    // '#' makes at(1) throw.
    const std::vector<std::string> parts = Split(text, '#');
    enemy->EquippedSkills.push_back(std::make_shared<SkillInstance>(parts.at(0), ParseInt(parts.at(1)), enemy));
  }
  enemy->EquippedXinfa = std::make_shared<XinfaInstance>(tables.TbXinfa.Get(set.InternalSkill), enemy);
  for (const TriggerF& trigger : set.TriggerList) enemy->AddTriggerMap(Trigger(trigger.Key, trigger.Value));
  enemy->InitTriggers();
  return enemy;
}

// Unlike a run's rewards, these go by level alone: the tags do not count.
std::vector<const cfg::BonusCollection*> DrawBonusOffer(int layer) {
  std::vector<std::pair<const cfg::BonusCollection*, int>> candidates;
  for (const cfg::BonusCollection& collection : ConfigTables::Tables().TbBonusCollection.DataList()) {
    // Both bounds are inclusive: a range of 3 to 5 is offered on layers 3, 4 and 5.
    if (collection.BonusSwitch.BonusLvMin <= layer && layer <= collection.BonusSwitch.BonusLvMax)
      candidates.emplace_back(&collection, collection.Weight);
  }
  return ToolsShared::GetRandomElementListInWeightDict(candidates, 3);
}

// Interest is a tenth of the savings, at most 5. On layer 6 with 45 saved the pay is 1 + 4 + 4 + 5
// = 14; the divisions drop remainders, so layer 5 pays 0 + 2 + 4 + 5 = 11.
int Income(int layer, int savings) {
  const int interest = savings < 60 ? savings / 10 : 5;
  return layer / 6 + 2 * (layer / 3) + interest + 5;
}

}  // namespace

void RogueLikeManager::StartGame() {
  // The tables must be loaded first, because InitMapPlayer looks the player's role up in them.
  ConfigTables::Init(false);
  InitMapPlayer();
  CurrentLayer = 1;
  Money = 0;
  TeamMates.clear();
  HasInit = true;
}

void RogueLikeManager::InitMapPlayer() {
  // Not drawn at construction: a map run makes this object too, and its draws must not shift.
  if (InitSkills.empty()) InitSkills = DrawStartingSkill();
  if (InitSkills2.empty()) InitSkills2 = DrawStartingSkill();
  Player = BattleTeamLogic::GenerateMapPlayer(ConfigTables::Tables().TbRole.Get("小虾米"), 1, MapPlayer::Type::Player);
  // The starting skills go into Skills and not EquippedSkills, so the player begins with nothing
  // equipped from here.
  for (const std::string& key : {InitSkills.front(), InitSkills2.front()})
    Player->Skills.push_back(std::make_shared<SkillInstance>(key, 1, Player));
  Player->InitTriggers();
}

// The argument chooses only the enemies. The bonus, the income and the next layer all follow
// CurrentLayer.
Task<> RogueLikeManager::StartBattle(int layer) {
  if (!HasInit) co_return;
  std::vector<MapPlayerPtr> team{Player};
  team.insert(team.end(), TeamMates.begin(), TeamMates.end());
  std::vector<MapPlayerPtr> enemies;
  for (const cfg::BattleEnemySet& set : ConfigTables::Tables().TbBattleLevel.Get(layer).EnemySets)
    enemies.push_back(MakeEnemy(set));

  const BattleResultInfo outcome = co_await GameWindows::StartBattle(team, enemies, "");
  // The settlement does this only for the hero of the map.
  for (const SkillInstancePtr& skill : Player->EquippedSkills) skill->SkillCounter = 0;
  if (outcome.Result == BattleResult::Player1Wins)
    co_await BattleWin();
  else if (view_)
    view_->ShowTestTitle();
}

Task<> RogueLikeManager::BattleWin() {
  if (!HasInit) co_return;
  co_await GameWindows::SelectBonus(DrawBonusOffer(CurrentLayer), "选择奖励", Player);
  // A team mate won as a bonus has joined the run, which the ladder does not field.
  for (MapPlayerPtr& mate : std::exchange(GameRuntimeData::Instance().TeamMates, {})) AddTeamMate(std::move(mate));
  // Paid before the shop opens, so this win's income can be spent there, and before the layer goes
  // up, so it is reckoned on the layer just won.
  Money = SaturatingAdd(Money, Income(CurrentLayer, Money));
  if (CurrentLayer % kLayersPerShop == 0) co_await GotoShop();
  ++CurrentLayer;
  // Comes after the bonus and the shop, since either may have brought the third copy of a skill.
  co_await AutoLevelUpSkills();
  AudioManager::Instance().PlayBGM("Assets/BuildSource/Music/Main Theme.mp3", 0, true);
  PlayerLevelUp();
  if (view_) view_->ShowBoard();
}

// One pass merges at most one triple per group, and its result may complete another. Nine copies
// at star 1 take three passes to become three at star 2, a fourth to become one at star 3, and a
// fifth that merges nothing and ends the loop, if the tables have both stars.
Task<> RogueLikeManager::AutoLevelUpSkills() {
  for (bool merged = true; merged;) merged = co_await MergeTriples();
}

Task<bool> RogueLikeManager::MergeTriples() {
  // The groups are fixed before anything merges, so a skill made in this pass waits for the next
  // one. Equipped and spare copies count together.
  OrderedMap<std::string, std::vector<SkillInstancePtr>> groups;
  for (const SkillInstancePtr& skill : Player->GetAllSkills())
    groups[Format("{0}{1}", skill->Key, skill->Star)].push_back(skill);

  bool merged = false;
  for (const auto& [name, copies] : groups) {
    if (copies.size() < kCopiesPerMerge) continue;
    const cfg::Skill* next = ConfigTables::Tables().TbSkills.Get(copies[0]->Key, copies[0]->Star + 1);
    // A skill with no next star keeps its copies and does not set merged; otherwise the loop in
    // AutoLevelUpSkills would never end.
    if (!next) continue;
    LogUtils::Log("自动升级技能:{0}", next->Name);
    co_await UITools::ShowMessageAsync(Format("自动升级技能:{0}到{1}级", next->Name, next->Star));
    // Just three are spent; a fourth copy stays with the player.
    const std::vector<SkillInstancePtr> spent(copies.begin(), copies.begin() + kCopiesPerMerge);
    for (const SkillInstancePtr& copy : spent)
      LogUtils::Log("从{0}移除技能:{1}", Player->IsSkillEquipped(copy) ? "装备技能列表" : "技能列表", copy->Key);
    SkillBoardEditor(Player).Replace(spent, std::make_shared<SkillInstance>(*next, Player));
    merged = true;
  }
  co_return merged;
}

// Attributes are worked out afresh from the role's base, not added to the last value, so repeated
// calls do not compound. On layer 5 there are 4 level-ups: a growth of 2.5 and a base of 10 give
// 20.
void RogueLikeManager::PlayerLevelUp() {
  const cfg::Role& role = Player->Data();
  const int levelUps = CurrentLayer - 1;
  std::string report = Format("你升级了，当前等级:{0}\n", levelUps);
  for (const AttributeRule& rule : kAttributeRules) {
    const double perLevel = Player->GetTriggerSumDouble(rule.growthBonus) + static_cast<double>(role.*rule.growth);
    const int grown = SaturatingAdd(ToInt(perLevel * levelUps), role.*rule.base);
    // This overwrites the stored value, so any other change made to that base attribute is lost
    // here.
    const int before = std::exchange(Player->BaseAttributes[rule.property], grown);
    report += Format("{0}:{1} -> {2}\n", rule.word, before, grown);
  }
  Player->InitTriggers();
  UITools::ShowInfoAsync(report).Forget();
}

}  // namespace kalvor
