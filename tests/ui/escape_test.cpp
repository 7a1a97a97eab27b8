/*
 * Presses Escape against the windows of the game and checks which of them it ends and which it
 * leaves open. The fixture starts a run, keeps its hero and starts commands as tasks: a task that
 * is done means that its window was answered, a pending one that Escape was not taken as an
 * answer. The tests open a window, let frames pass, press Escape and then look at the task or at
 * what the screen shows. Where several windows are open, the one opened last lies in front, so the
 * order of opening is part of what is tested.
 */
#include "data/global_save_data.hpp"
#include "data/map_player_factory.hpp"
#include "engine/scene/pointer_area.hpp"
#include "engine/scene/stage.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/game_windows.hpp"
#include "support/screen/shipped_screen.hpp"
#include "ui/dialogs/hint_info.hpp"
#include "ui/dialogs/select_panel.hpp"
#include "ui/role/player_panel.hpp"
#include "ui/setup/deck_building_panel.hpp"
#include "ui/setup/setup_windows.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {
namespace {

class EscapeTest : public ShippedScreenTest {
 public:
  // Frames run after the release, so a caller can look at the outcome straight away.
  void Escape() {
    KeyDown(Qt::Key_Escape);
    KeyUp(Qt::Key_Escape);
    StepFrames();
  }

  // The task is shared because the function that opens a window returns before the window is
  // answered: the probe it hands back has to keep the task alive and ask it again after Escape.
  std::shared_ptr<Task<bool>> Run(std::string command) {
    return std::make_shared<Task<bool>>(
        CommandManager::Instance().ExecuteMethod(CommandContext::Of(hero), std::move(command)));
  }

  // One number for all five attributes, so that a gain shows whichever of them it went to. It
  // would miss a gain that another attribute's loss cancels out.
  int Attributes() const {
    int sum = 0;
    for (const RoleProperty attribute :
         {RoleProperty::Bili, RoleProperty::Shenfa, RoleProperty::Gengu, RoleProperty::Wuxing, RoleProperty::Fuyuan})
      sum += hero->GetFinalAttribute(attribute);
    return sum;
  }

  // Members are initialised in the order they are declared, so the run has begun before the set-up
  // windows object is made and before any test body starts.
  MapPlayerPtr hero = StartRun();
  SetupWindows setup;
};

// Each row opens a window and tells whether it was answered as its way out answers it.
struct Row {
  const char* window;
  // Opens the window and returns a probe. The probe is called twice, before and after Escape, so
  // it must only look and must not change anything.
  std::function<std::function<bool()>(EscapeTest&)> open;
};

// The rows share one screen and run one after another. A probe has to be false first, so a window
// that never waited for an answer cannot pass as one that Escape closed.
TEST_F(EscapeTest, EscapeTakesTheFrontWindowsWayOut) {
  const Row rows[] = {
      {"a confirmation",
       [](EscapeTest&) {
         // Escape has to stand for the cancel button here: the task ends, and its result is false.
         auto answer = std::make_shared<Task<bool>>(UITools::ShowConfirmAsync("返回主菜单？", "确认", "取消"));
         return [answer] { return answer->IsDone() && !answer->Result(); };
       }},
      {"the inn, which can be left",
       [](EscapeTest& test) {
         // Two answers could end or move on this visit, so the probe also checks that the question
         // about buying shares is not on the screen: Escape must leave, not invest.
         auto stay = test.Run("客栈交互");
         return [stay, &test] { return stay->IsDone() && stay->Result() && !test.ShowsText("你想入股多久呢？"); };
       }},
      {"an event whose way on does nothing",
       [](EscapeTest& test) {
         auto stay = std::make_shared<Task<bool>>(CommandManager::Instance().ExecuteCommand(
             CommandContext::Of(test.hero), Tables().TbEvent.Get("进客栈").Commands));
         return [stay] { return stay->IsDone(); };
       }},
      {"the bag",
       [](EscapeTest& test) {
         // The hand is cut down to a single card. If it is still counted as 1 once the bag is
         // closed, Escape did not play it.
         test.hero->CardList = {{"老千", 1}};
         auto open = std::make_shared<Task<bool>>(CommandManager::Instance().ExecuteCommand(
             CommandContext::Of(test.hero), Tables().TbEvent.Get("打开行囊").Commands));
         return [open, hero = test.hero] { return open->IsDone() && hero->GetCardCount("老千") == 1; };
       }},
      {"the deck window",
       [](EscapeTest& test) {
         // The answer's goesOn tells leaving backwards from confirming, so a task that is merely
         // done would not be enough.
         auto deck = std::make_shared<Task<SetupAnswer<cfg::MapCard>>>(test.setup.WaitSelectCards());
         return [deck] { return deck->IsDone() && !deck->Result().goesOn; };
       }},
      {"a card to choose",
       [](EscapeTest&) {
         // The window answers with a pointer to the chosen card, and null means that none was
         // chosen.
         auto card = std::make_shared<Task<const cfg::MapCard*>>(
             GameWindows::ShowMapCard("选择一张卡牌", {&Tables().TbMapCrad.DataList().front()}));
         return [card] { return card->IsDone() && card->Result() == nullptr; };
       }},
      {"the character sheet",
       [](EscapeTest& test) {
         auto visit = std::make_shared<Task<>>(PlayerPanel::Visit(test.hero));
         test.Step(0.5);
         return [visit] { return visit->IsDone(); };
       }},
      {"a hint with a cover",
       [](EscapeTest&) {
         // A hint gives no task to wait on, so the probe asks the window manager whether the
         // window is still there.
         UITools::ShowHint("臂力", "影响攻击", true);
         return [] { return !UIManager::Instance().GetWindow<HintInfo>(); };
       }},
  };
  for (const Row& row : rows) {
    const auto answered = row.open(*this);
    StepFrames();
    // This one is an assertion because the rows build on each other: a window that did not open as
    // expected would spoil the rows after it. The check after Escape lets the others go on.
    ASSERT_FALSE(answered()) << row.window;
    Escape();
    EXPECT_TRUE(answered()) << row.window;
    Step(1.0);
  }
}

// The order of casting lies over the board, and folds away before the sheet closes.
TEST_F(EscapeTest, TheCastingOrderFoldsBeforeTheSheetCloses) {
  const Task<> visit = PlayerPanel::Visit(hero);
  Step(0.5);
  Click("orderButton");
  ASSERT_TRUE(Shows("closeOrder"));
  Screenshot("PlayerPanel-order-open");
  // The first Escape may only fold the order away and must leave the visit pending; it takes a
  // second one to end the visit.
  Escape();
  EXPECT_FALSE(Shows("orderPanel"));
  EXPECT_TRUE(visit.IsPending());
  Screenshot("PlayerPanel-order-folded-by-escape");
  Escape();
  EXPECT_TRUE(visit.IsDone());

  // Before a battle the sheet has no way out but to start.
  GlobalSaveData::Instance().AddKeyValues("FirstBattle", 1);
  const MapPlayerPtr enemy = MapPlayerFactory::CreateMapPlayer("土匪", {}, MapPlayer::Type::Other, 1);
  // With the key FirstBattle already recorded, the sheet can be used at once, without clicking
  // through an introduction.
  const Task<> start = GameWindows::WaitForClickStartBattle(hero, {enemy});
  Step(0.5);
  Click("orderButton");
  Escape();
  EXPECT_FALSE(Shows("orderPanel"));
  // Nothing is left to fold now, and the sheet must not take this Escape as an answer: the battle
  // has not been agreed to, so the task stays pending and the start button stays.
  Escape();
  EXPECT_TRUE(start.IsPending());
  EXPECT_TRUE(Shows("startButton"));
}

// An answer that gives something is never a way out, however it is worded. Each row is a question, and the answer
// that the player then takes by hand.
TEST_F(EscapeTest, EscapeTakesNoAnswerThatGives) {
  struct Question {
    const char* command;
    const char* answer;
  };
  const Question questions[] = {
      {"宝剑之谜1事件", "无视"},
      {"宝剑之谜2事件", "无视(最高属性+30%)"},
      {"转世金蝉事件", "无视(福缘、悟性各+2)"},
  };
  int asked = 0;
  for (const auto& [command, answer] : questions) {
    // Taken before the command starts, so that the comparison at the end covers everything the
    // event gives.
    const int before = Attributes();
    const auto meeting = Run(command);
    StepFrames();
    ASSERT_TRUE(ShowsText(answer)) << command;
    Escape();
    EXPECT_TRUE(meeting->IsPending()) << command;
    EXPECT_TRUE(ShowsText(answer)) << command;
    Screenshot(Format("SelectPanel-kept-by-escape-{0}", ++asked));
    ClickText(answer);
    // Messages may follow the answer. Each is confirmed as it appears, so the loop does not depend
    // on how many there are.
    EXPECT_TRUE(StepUntil([&] {
      if (ShowsText("确认")) ClickText("确认");
      return meeting->IsDone();
    })) << command;
    // The wording of the third answer promises 2 points each to two attributes, which would raise
    // the sum by 4. Only a rise is asked for, since the other rows give other amounts.
    EXPECT_GT(Attributes(), before) << command << " gave nothing, so the answer taken was not that one";
    Step(1.0);
  }

  // A configured question whose two answers both do something.
  const auto notice = std::make_shared<Task<bool>>(CommandManager::Instance().ExecuteCommand(
      CommandContext::Of(hero), Tables().TbEvent.Get("奇遇点事件12").Commands));
  StepFrames();
  Escape();
  EXPECT_TRUE(notice->IsPending());
  EXPECT_TRUE(ShowsText("一个人走惯了"));
  ClickText("一个人走惯了");
  EXPECT_TRUE(StepUntil([&] {
    if (ShowsText("确认")) ClickText("确认");
    return notice->IsDone();
  }));
}

TEST_F(EscapeTest, AWindowWithoutAWayOutKeepsItFromThoseBeneath) {
  const Task<SetupAnswer<cfg::MapCard>> deck = setup.WaitSelectCards();
  // Opened after the deck window and therefore in front of it. The message has no way out, and the
  // deck beneath must not get the key in its place.
  Task<bool> message = UITools::ShowMessageAsync("身法提高1点");
  StepFrames();
  Escape();
  EXPECT_TRUE(message.IsPending());
  EXPECT_TRUE(deck.IsPending());
  ClickText("确认");

  const Task<> bonus = GameWindows::SelectBonus({&Tables().TbBonusCollection.Get("钱袋")}, "选择奖励");
  Step(0.6);
  Escape();
  EXPECT_TRUE(bonus.IsPending()) << "a bonus is taken before the window can be closed";
  // Taking the bonus is what gives this window its way out; the same key did nothing a moment ago.
  Click(Find("cards").Children().front()["choose"]);
  Step(0.6);
  Escape();
  EXPECT_TRUE(bonus.IsDone()) << "once it is taken, the window can be closed";

  UITools::PopInfo("获得了任务:走镖");
  StepFrames();
  Escape();
  // The notice was shown last and is still up, yet the key goes past it to the deck window, which
  // has been waiting since the start of the test.
  EXPECT_TRUE(deck.IsDone()) << "a notice takes no input";
  Step(2.5);
}

// Of what lies on the overlay, only an open list is Escape's to close: anything else laid there is no way out, and the
// front window's own is taken.
TEST_F(EscapeTest, NothingOnTheOverlayButAnOpenListIsPressed) {
  // Held by this pointer although its parent item is the overlay, so it is gone from there when
  // the test ends.
  const auto stray = std::make_unique<PointerArea>(Stage::Instance().Overlay().Item());
  stray->setSize({320, 120});
  int presses = 0;
  QObject::connect(stray.get(), &PointerArea::clicked, [&presses] { ++presses; });
  Task<bool> answer = UITools::ShowConfirmAsync("返回主菜单？", "确认", "取消");
  StepFrames();
  Escape();
  EXPECT_EQ(presses, 0);
  ASSERT_TRUE(answer.IsDone()) << "the confirmation was left open";
  EXPECT_FALSE(answer.Result());
}

}  // namespace
}  // namespace kalvor
