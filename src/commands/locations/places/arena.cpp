/*
 * Runs the arena, where the hero either fights five bouts in a row on one pool of health or spars
 * for experience at the cost of dice points. Compete carries the health left by one battle into
 * the next and offers its bonus only after the last win. Spar leaves the payout to the experience
 * command.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "rules/battle_team_logic.hpp"

namespace kalvor::Locations {
namespace {

constexpr int kBouts = 5;

Task<> Compete(MapPlayerPtr hero) {
  LogChoice(*hero, "比武");
  if (!co_await UITools::ShowConfirmAsync("擂台比武", "擂台比武是一场特殊的战斗，5连战，期间不回复，是否继续？"))
    co_return;

  // Kept apart from the hero, whose own health may change between bouts. If he enters with 100 and
  // ends the first bout with 60, the second begins at 60.
  int curHealth = hero->Health;
  for (int bout = 0; bout < kBouts; ++bout) {
    const std::vector<MapPlayerPtr> rivals = BattleTeamLogic::GenerateBattleTeam("擂台比武", hero->Level);
    SetHealth(hero, curHealth);  // Takes back whatever the last settlement has healed.
    const BattleResultInfo battle = co_await Game().StartBattleWithTeam(rivals, "");
    curHealth = battle.RestHp;
    if (!IsWon(battle)) {
      co_await Say("玩家" + hero->PlayerName + "战斗失败，之前的所有奖励全部作废");
      LogDeed(*hero, "战斗失败");
      co_return;
    }
  }
  co_await Say("玩家" + hero->PlayerName + "打穿了擂台，获得了额外的奖励");
  co_await OfferBonus("道具", hero->Level);
}

Task<> Spar(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  LogChoice(*hero, "切磋");
  Run().Dice.AddDicePoint(-2);
  LogBonusLevel(FloorToInt(LuckyLevel(*hero, hero->Level)));
  co_await Say("玩家" + hero->PlayerName + "在擂台上与人切磋，获益匪浅，但下回合骰子点数-2");
  const int levelFactor = ToolsShared::GetRandomInt(6, 8);
  const int base = ToolsShared::GetRandomInt(15, 25);
  // Commands take their arguments as text, and by position: the level factor first, then the base.
  co_await RunCommand(context, "获得经验弹字", {ToText(levelFactor), ToText(base)});
}

}  // namespace

Task<> ArenaInteraction(CommandContext context) {
  enum { kCompete, kSpar };
  const int choice = co_await AskOrLeave(
      kWhatToDo, {"比武(开启一场特别的5连战以获得超额奖励)", "切磋(进行一次奖励抽取，但下回合骰子数-2)", "离开"});
  if (choice == kCompete) co_await Compete(context.SourcePlayer);
  if (choice == kSpar) co_await Spar(context);
}

}  // namespace kalvor::Locations
