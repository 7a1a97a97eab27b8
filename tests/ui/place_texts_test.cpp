// What the places of the town and a fight say to the player, as the player sees it.
#include <QRegularExpression>

#include "data/map_instance.hpp"
#include "data/map_player_factory.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/game_windows.hpp"
#include "support/screen/shipped_screen.hpp"

namespace kalvor {
namespace {

class PlaceTextsTest : public ShippedScreenTest {
 protected:
  // A run of a hero other than the first, so that no text can get his name right by chance.
  PlaceTextsTest() {
    // The bags tied to no role are all chosen, so this run does not depend on which of them a text
    // or an event draws on.
    RunChoices choices{.hero = {.roleKey = "石小满"}};
    for (const cfg::SkillBag& bag : Tables().TbSkillBag.DataList())
      if (bag.SpecificRole.empty()) choices.bags.push_back(&bag);
    CreateRun(choices);
    // Read only after the run has been created, since the run is what provides him.
    hero = GameRuntimeData::Instance().Zhujue();
    // The road's and the sect's own events are other screens.
    CommandManager::Instance().Register({{"触发事件", [](CommandContext, CommandArgs) { return Done(); }}});
  }

  // The command runs up to its first window within this call, which is why the tests can read that
  // window's text without stepping frames first.
  Task<bool> Run(std::string command, std::vector<std::string> args = {}) {
    return CommandManager::Instance().ExecuteMethod(CommandContext::Of(hero), std::move(command), std::move(args));
  }

  // Puts the hero on the first cell of the type. A missing type is recorded as a failure, but only
  // this method returns; the calling test goes on with the hero where he was.
  void StandOn(LocationType type) {
    for (const LocationInstance* cell : GameRuntimeData::Instance().MapInstance.LocationList()) {
      if (cell->LocationType() == type) {
        hero->CurrentLocation = cell->Position;
        return;
      }
    }
    FAIL() << "the map has no such place";
  }

  // A match anywhere in a text counts, so patterns that mean the whole text carry their own ^ and
  // $.
  bool ShowsMatch(const char* pattern) {
    const QRegularExpression expression(QString::fromUtf8(pattern));
    for (const std::string& text : Texts())
      if (expression.match(QString::fromStdString(text)).hasMatch()) return true;
    return false;
  }

  // Stands in for a command by finishing at once with true.
  static Task<bool> Done() { co_return true; }

  MapPlayerPtr hero;
};

TEST_F(PlaceTextsTest, TheGateAndTheSectAskTheHeroOfTheRunAndAnAttributeIsNamedByItsWord) {
  Task<bool> gate = Run("江州门交互");
  EXPECT_TRUE(ShowsText("这里是江州的大门，往来的人群络绎不绝。石小满需要做什么呢？"));
  Screenshot("SelectPanel-gate");
  ClickText("锻炼(随机提高一项属性值)");
  StepFrames();
  // The attribute is drawn at random, so the pattern accepts each of the four words and fixes the
  // rest of the sentence.
  EXPECT_TRUE(ShowsMatch("^石小满的(臂力|身法|根骨|悟性)属性增加了1点$"));
  Screenshot("SelectPanel-exercise");
  ClickText("确认");
  EXPECT_TRUE(gate.Result());

  // The hero is moved before the command starts, so that it finds him at a sect.
  StandOn(LocationType::Sect);
  Task<bool> sect = Run("门派交互", {"听涛阁", "闯阁(独自一战，胜则挑选武学)", "#技能|门派"});
  EXPECT_TRUE(ShowsText("这里是听涛阁，石小满需要做什么呢？"));
  Screenshot("SelectPanel-sect");
  ClickText("离开");
  EXPECT_TRUE(sect.Result());
}

TEST_F(PlaceTextsTest, AStreetPerformanceNamesTheAttributesByTheirWords) {
  Task<bool> performance = Run("街头卖艺事件");
  EXPECT_TRUE(ShowsMatch("\n你当前最高属性为(臂力|身法|根骨|悟性|福缘)：\\d+$"));
  Screenshot("SelectPanel-performance");
  ClickText("跳火圈(最高属性提升，最低属性降低)");
  StepFrames();
  // Which attributes change and by how much depends on the hero. The pattern holds the wording and
  // asks for amounts without a sign, for the loss as well as for the gain.
  EXPECT_TRUE(ShowsMatch("^你表演了精彩的跳火圈！\n(臂力|身法|根骨)提高\\d+点\n(臂力|身法|根骨)降低\\d+点$"));
  Screenshot("SelectPanel-fire-jump");
  ClickText("确认");
  EXPECT_TRUE(performance.Result());
}

TEST_F(PlaceTextsTest, TheInnSellsSharesInItsOwnName) {
  // Enough for the three rounds offered at 150.
  hero->SetMoney(200);
  Task<bool> inn = Run("客栈交互");
  ClickText("入股");
  StepFrames();
  EXPECT_TRUE(ShowsText("入股3回合(金钱：150)"));
  Screenshot("SelectPanel-shares");
  ClickText("入股3回合(金钱：150)");
  StepFrames();
  EXPECT_TRUE(ShowsText("你入股了客栈3回合，花费了150金钱"));
  Screenshot("SelectPanel-shared");
  ClickText("确认");
  EXPECT_TRUE(inn.Result());
  // The message alone would not prove the purchase; the state on the hero has to last the three
  // rounds he paid for.
  EXPECT_EQ(hero->GetMapBuffRound("客栈入股"), 3);
}

TEST_F(PlaceTextsTest, TheBattleLogTellsLossesAsPositiveAmounts) {
  // Thorns on the hero and bleeding on the foe bring about both kinds of loss that the log has to
  // word.
  hero->AddTriggerForTest({"战斗开始时获得状态", "荆棘,30"});
  const cfg::Role& record = Tables().TbRole.Get("江湖刀客");
  const MapPlayerPtr foe = MapPlayerFactory::GenerateMapPlayerWithLevel(record, 1, MapPlayer::Type::Other);
  BattleTeamLogic::SetRoleInfo(1, record.Key, foe);
  foe->AddTriggerForTest({"战斗开始时获得状态", "流血,6"});
  Task<BattleResultInfo> battle = GameWindows::StartBattle({hero}, {foe}, "");

  // Waits for the line, then pauses so that it stays while the picture is taken and the whole log
  // is searched. A loss written as 造成了-5点伤害 would match the forbidden pattern. The second click
  // lets the battle run on, which the next wait needs.
  const auto pauseAt = [&](const char* line, const char* picture) {
    StepUntil([&] { return ShowsMatch(line); }, 120);
    Click("pauseButton");
    Screenshot(picture);
    EXPECT_FALSE(ShowsMatch("了-\\d+点"));
    Click("pauseButton");
  };
  pauseAt("由于荆棘，对江湖刀客造成了\\d+点伤害", "BattlePanel-thorns");
  pauseAt("因为流血受到了\\d+点伤害", "BattlePanel-bleeding");
  StepUntil([&] { return ShowsText("确认"); }, 600);
  ClickText("确认");
  StepUntil([&] { return battle.IsDone(); });
}

}  // namespace
}  // namespace kalvor
