/*
 * Settles a finished or lost fight for the run: a loss first spends a defeat chance, and while
 * chances remain the run simply goes on. A win, or the last loss, has the run scored and shown to
 * the player and then ended. Scoring reads the run record and opens dialogs, so it has to come
 * before GameOver.
 */
#include <cmath>
#include <iterator>

#include "data/dialogs.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/numbers.hpp"
#include "rules/user_data_collect_logic.hpp"
#include "run/map_game_manager.hpp"
#include "run/survive.hpp"

namespace kalvor {
namespace {

float MultiplierOf(int difficulty) {
  constexpr float kByDifficulty[] = {0.5f, 1.0f, 1.3f, 1.6f, 1.9f, 2.5f};
  // Entry 0 doubles as the fallback, so a difficulty outside 1 to 5 counts as 0.5.
  return kByDifficulty[difficulty > 0 && difficulty < std::ssize(kByDifficulty) ? difficulty : 0];
}

Task<> ScoreRun(bool isWin) {
  const GameRuntimeData& run = MapGameManager::GameData();
  const int score = run.EnemyScore / 2;
  // An EnemyScore of 200 in xun 10 at difficulty 5 gives a score of 100 and 2.5 * (10 + 10) = 50
  // points.
  const int points = FloorToInt(MultiplierOf(MapGameManager::Difficulty()) *
                                (std::sqrt(static_cast<float>(score)) + static_cast<float>(run.CurrentXun)));
  const bool isRecord = GlobalSaveData::Instance().RefreshInheritPoints(points);
  UserDataCollectLogic::RecordFinishGame(isWin, run.CurrentXun, isRecord);
  co_await UITools::ShowMessageAsync(Format("本局得分：{0}\n获得传承点:{1}\n{2}", score, points,
                                            isRecord ? "创造了新的传承点记录！" : "未更新传承点记录"),
                                     "确定");
  co_await UITools::ShowMessageAsync("山高水长，江湖再见！", "确定");
}

}  // namespace

Task<> MapGameManager::GameOverCalculate(bool isWin) {
  GameRuntimeData& run = GameData();
  if (!isWin) {
    run.LifeCount = SaturatingSub(run.LifeCount, 1);
    run.LifeCost = SaturatingAdd(run.LifeCost, 1);
    if (run.LifeCount > 0) {
      co_await UITools::ShowMessageAsync("遭受失败！", Format("还剩下{0}次战败机会", run.LifeCount));
      co_return;
    }
  }
  // A failure while scoring must not keep the run from ending.
  co_await Survive(ScoreRun(isWin));
  GameOver();
  co_await CancelCurrentTask();
}

}  // namespace kalvor
