/*
 * Separates gaining a level from being rewarded for it. OnPlayerLevelUp merely counts in the run
 * record, and CheckPlayerLevelUp later works the count off at points where the round can wait for
 * dialogs, announcing each level before its rewards.
 */
#include "run/level_ups.hpp"

#include "config/records/rewards.hpp"
#include "data/dialogs.hpp"
#include "engine/core/text.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules/game_windows.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

constexpr int kCellsPerExpansion = 2;

Task<> OfferBoardExpansion(MapPlayerPtr hero) {
  // With fewer than two expandable cells left the offer is dropped without a message.
  if (hero->Dantian.GetAllCanExpandBlocks().size() < kCellsPerExpansion) co_return;
  co_await UITools::ShowMessageAsync("是时候强化心法了！", "确定");
  co_await GameWindows::ExpandDantian(hero, kCellsPerExpansion);
}

Task<bool> OfferLevelBonus() {
  const auto collections = BonusLogic::GetLevelUpBonus();
  if (collections.empty()) co_await UITools::ShowMessageAsync("本级无奖励", "确认");
  // The keys are all recorded before the first window opens, so the record does not depend on how
  // the choices go.
  for (const auto* collection : collections) MapGameManager::GameData().LevelUpSelectBonus.push_back(collection->Key);
  for (const auto* collection : collections) co_await GameWindows::SelectBonus({collection}, "升级！");
  co_return !collections.empty();
}

}  // namespace

Task<bool> AnnounceLevel(const MapPlayer& hero, int level) {
  return UITools::ShowMessageAsync(Format("恭喜玩家{0}升到了{1}级！", hero.PlayerName, level), "确定");
}

Task<bool> RewardLevel(MapPlayerPtr hero, int level) {
  if (level % 2 == 0) co_await OfferBoardExpansion(hero);
  co_return co_await OfferLevelBonus();
}

void MapGameManager::OnPlayerLevelUp(const MapPlayerPtr& player) {
  GameRuntimeData* run = GameRuntimeData::Current();
  // Experience can change while no run exists, and other roles level up too; neither may add to
  // the hero's count.
  if (run && player == run->Zhujue()) ++run->PendingLevelUps;
}

Task<> MapGameManager::CheckPlayerLevelUp() {
  GameRuntimeData& run = GameData();
  const MapPlayerPtr hero = run.Zhujue();
  // Levels that these very rewards bring wait for the next check.
  for (int left = run.PendingLevelUps; left > 0 && run.PendingLevelUps > 0; --left) {
    // At level 7 with two pending, the first pass yields 7 - 1 = 6 and the second 7 - 0 = 7. The
    // count drops before the reward is given, so a reward that fails is not given again.
    const int reached = hero->Level - --run.PendingLevelUps;
    co_await AnnounceLevel(*hero, reached);
    co_await RewardLevel(hero, reached);
  }
}

}  // namespace kalvor
