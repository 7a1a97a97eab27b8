/*
 * Checks the shared dialogs, notices, hints and the target arrow by asking for them through
 * UITools and answering with simulated input. Messages, confirmations, spoken lines and menus wait
 * in one queue: one is on screen at a time, and its answer goes to the task that asked. Notices
 * and hints stand outside that queue. DialogsTest needs no hero, while the skill description is
 * tested on a small run that supplies one.
 */
#include "app/wiring.hpp"
#include "support/screen/screen.hpp"
#include "support/small_run.hpp"
#include "ui/dialogs/hint_info.hpp"
#include "ui/dialogs/pop_info.hpp"
#include "ui/dialogs/select_panel.hpp"
#include "ui/dialogs/switch_image.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;

std::string Repeated(std::string_view text, int times) { return Join(std::vector(times, text), ""); }

class DialogsTest : public ScreenTest {
 protected:
  // The windows have to be installed before a test asks for one, which also holds for
  // SkillDialogTest, where the test does it itself.
  DialogsTest() { InstallWindows(); }
  bool IsOnScreen(const SceneObject& object) { return UIManager::Root().CanvasRect().contains(object.CanvasRect()); }
};

TEST_F(DialogsTest, TheSecondClickOfADoubleClickAnswersNothing) {
  const Task<bool> first = UITools::ShowMessageAsync("身法提高1点");
  const Task<bool> second = UITools::ShowMessageAsync("根骨提高1点");
  const Task<> line = UITools::ShowDialogAsync("陆青禾", "少侠珍重。");
  const Task<> next = UITools::ShowDialogAsync("陆青禾", "后会有期。");
  StepFrames();
  // The first click closes the first message and the second message appears in the same place. The
  // second click of the pair must not answer it, or the player would miss its text.
  DoubleClick(FindText("确认"));
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsPending()) << "it came up under the pointer";
  EXPECT_TRUE(ShowsText("根骨提高1点"));
  ClickText("确认");
  EXPECT_TRUE(second.IsDone());

  StepFrames();
  DoubleClick("line");
  EXPECT_TRUE(line.IsDone());
  EXPECT_TRUE(next.IsPending());
  Click("line");
  EXPECT_TRUE(next.IsDone());
}

TEST_F(DialogsTest, RequestsAreShownInTurnEachWithItsOwnAnswer) {
  // Three kinds of request are made before the first is answered. They appear in the order they
  // were made: the line's text is absent until the question has been cancelled.
  Task<bool> confirm = UITools::ShowConfirmAsync("花费<color=red>120</color>金钱在客栈歇息一晚？");
  Task<> line = UITools::ShowDialogAsync("陆青禾", "山高水长，江湖路远。\n此去不知何日再会，少侠珍重。");
  Task<int> menu = UITools::ShowSelectionsAsync("你来到了酒楼，店小二迎了上来。\n陆青禾要做什么呢？",
                                                {"喝酒（花费50金钱，恢复三成生命）", "打听消息", "帮工", "离开"});
  Screenshot("SelectPanel-confirm");
  EXPECT_FALSE(ShowsText("山高水长"));
  ClickText("取消");
  EXPECT_FALSE(confirm.Result());

  StepFrames();
  Screenshot("SelectPanel-speaker");
  Tap("line");
  EXPECT_TRUE(line.IsDone());

  Screenshot("SelectPanel");
  EXPECT_TRUE(menu.IsPending());
  Tap(FindText("帮工"));
  // Options are counted from 0, so the third one gives 2.
  EXPECT_EQ(menu.Result(), 2);
  EXPECT_FALSE(IsOpen<SelectPanel>());
}

TEST_F(DialogsTest, AQuestionIsHeadedByItsAskerAndAMessageIsNot) {
  // The source is asked for a name and a line about the asker. Just the menu shows them; the
  // message that follows it from the queue does not.
  SelectPanel::SetAskerSource([] { return SelectPanel::Asker{.name = "武馆", .about = "挑一门武学"}; });
  const Task<int> question = UITools::ShowSelectionsAsync("请选择操作", {"学", "离开"});
  const Task<bool> message = UITools::ShowMessageAsync("身法提高1点");
  EXPECT_TRUE(ShowsText("武馆"));
  EXPECT_TRUE(ShowsText("挑一门武学"));
  ClickText("离开");
  StepFrames();
  EXPECT_FALSE(ShowsText("武馆"));
  EXPECT_TRUE(ShowsText("身法提高1点"));
}

TEST_F(DialogsTest, AnyAmountOfTextAndOptionsStaysWithinReach) {
  // Options of 3 and of 42 characters, plus a number, try both a narrow and a wide layout under a
  // text of 1,200 characters. Picking number 29, the last of 30, shows that the end of the list
  // can be reached.
  for (const int optionLength : {1, 14}) {
    std::vector<std::string> options;
    for (int i = 0; i < 30; ++i) options.push_back(Format("{0}{1}号", Repeated("选项文", optionLength), i));
    Task<int> menu = UITools::ShowSelectionsAsync(Repeated("很长的故事。", 200), options);
    Screenshot(Format("SelectPanel-long-{0}", optionLength));
    EXPECT_TRUE(IsOnScreen(Find("panel")));
    ClickText("29号");
    EXPECT_EQ(menu.Result(), 29);
  }
}

TEST_F(DialogsTest, AQuestionGoesWithItsAskerAndAnAskerWithItsQuestion) {
  TaskGroup run;
  run.Run([] { return UITools::ShowMessageAsync("旧问题"); }).Forget();
  const Task<bool> shown = UITools::ShowInfoAsync("新问题");
  const Task<bool> queued = UITools::ShowMessageAsync("下一个");
  // Cancelling the group takes away the question on screen, and the next in the queue comes up in
  // its place, with nothing of the old one left.
  run.Cancel();
  StepFrames();
  EXPECT_THAT(Texts(), ElementsAre("新问题", "确认"));

  // Cancels the dialog on screen and the one still queued. The message asked for right afterwards
  // must survive this, even when frames pass before it is answered.
  UITools::CloseAllDialogs();
  Task<bool> afterwards = UITools::ShowMessageAsync("之后", "好");
  StepFrames(2);
  EXPECT_TRUE(shown.IsCancelled());
  EXPECT_TRUE(queued.IsCancelled());
  ClickText("好");
  EXPECT_TRUE(afterwards.Result());
}

using SkillDialogTest = WithScreen<SmallRunTest>;

TEST_F(SkillDialogTest, ShowsTheSkillsDescription) {
  StartRun();
  InstallWindows();
  const SkillInstancePtr skill = Equip(*hero, "直拳");
  Task<bool> info = UITools::ShowSkillInfoAsync(skill);
  Screenshot("SkillInfoBox");
  EXPECT_EQ(Find("SkillInfoBox/dialogText").Text(), skill->GetSkillDesc());
  ClickText("确认");
  EXPECT_TRUE(info.Result());
}

TEST_F(DialogsTest, NoticesPassSideBySideAndTakeNoClick) {
  Task<bool> message = UITools::ShowMessageAsync("消息");
  UITools::PopInfo("获得<color=green>200</color>金钱");
  UITools::PopInfo("保存成功");
  Step(1.0);
  Screenshot("PopInfo");
  EXPECT_FALSE(FindText("金钱").CanvasRect().intersects(FindText("保存成功").CanvasRect()));
  // The notices are still up at this point, so the message beneath would stay unanswered if they
  // caught the click.
  ClickText("确认");
  EXPECT_TRUE(message.IsDone());
  Step(1.1);
  EXPECT_THAT(Texts(), testing::IsEmpty());
}

TEST_F(DialogsTest, ANoticeComesInForHalfASecondRestsASecondAndGoesInHalfASecond) {
  UITools::PopInfo("保存成功");
  const auto opacity = [] { return UIManager::Instance().GetWindow<PopInfo>()->Object().Get("opacity").toDouble(); };
  // The steps add up to 0.4, 0.6, 1.4 and 1.6 seconds. The notice is fully opaque at the middle
  // two, between 0.5 and 1.5, and is gone by the last check at 2.1.
  const std::pair<double, bool> rows[] = {{0.4, false}, {0.2, true}, {0.8, true}, {0.2, false}};
  for (double elapsed = 0; const auto& [step, resting] : rows) {
    Step(step);
    elapsed += step;
    EXPECT_EQ(opacity() == 1, resting) << "after " << elapsed << " s";
  }
  Step(0.5);
  EXPECT_FALSE(UIManager::Instance().GetWindow<PopInfo>());
}

TEST_F(DialogsTest, AHintStaysOnScreenUntilThePointerLeaves) {
  // The icon sits near the lower right corner, where a hint opened at the pointer would run off
  // the screen if it were not moved back. The points at x 1610 and 1890 both lie on the icon, so
  // moving between them keeps the hint open.
  const auto icon = SceneObject::Create("icon").SetPosition({1600, 960}).SetSize({300, 100});
  icon.On(PointerEventType::Enter,
          [] { UITools::ShowHint("中毒", "剩余回合：3\n每回合失去<color=red>5</color>点生命。"); });
  MoveMouse(QPointF(1610, 1000));
  Screenshot("HintInfo");
  EXPECT_TRUE(IsOnScreen(Find("panel")));
  MoveMouse(QPointF(1890, 1000));
  EXPECT_TRUE(IsOpen<HintInfo>());
  MoveMouse(QPointF(100, 100));
  EXPECT_FALSE(IsOpen<HintInfo>());

  // A finger has no hovering to end, so the hint stays after the tap and goes with a tap
  // elsewhere.
  Tap(icon);
  EXPECT_TRUE(IsOpen<HintInfo>());
  Tap(QPointF(100, 100));
  EXPECT_FALSE(IsOpen<HintInfo>());
}

TEST_F(DialogsTest, ARefreshingHintRereadsItsTextsAndItsCoverClosesIt) {
  int reads = 0;
  MoveMouse(QPointF(500, 500));
  // The text is read once on opening and again at 0.5 and 1.0 seconds, so after 1.2 it says 3.
  UITools::ShowHint([] { return "状态"; }, [&] { return Format("第{0}次", ++reads); }, {}, 0.5, true);
  Step(1.2);
  EXPECT_TRUE(ShowsText("第3次"));
  Click(QPointF(500, 500));
  EXPECT_FALSE(IsOpen<HintInfo>());
}

TEST_F(DialogsTest, ThereIsOneTargetArrow) {
  const auto ground = SceneObject::Create("ground");
  const auto role = SceneObject::Create("role", ground).SetPosition({900, 500}).SetSize({100, 200});
  // Hiding comes first, to show that it does no harm while there is no arrow.
  UITools::HideTarget();
  UITools::ShowTarget(role);
  UITools::ShowTarget(role);
  Step(0.5);
  Screenshot("TargetArrow");
  // The two children are the role and a single arrow, placed beside the role under the same
  // parent, although it was asked for twice.
  EXPECT_EQ(ground.Children().size(), 2u);
  UITools::HideTarget();
  EXPECT_FALSE(Shows("TargetArrow"));
}

TEST_F(DialogsTest, SwitchImageRefusesWhatItCannotShow) {
  const ExpectLoggedError expected{"SwitchImage: index out of range: -1", "SwitchImage: index out of range: 1",
                                   "SwitchImage: Image component not found."};
  auto* image = SceneObject::Create("mark").AddComponent<SwitchImage>(std::vector<std::string>{"a"});
  // With one picture, -1 and 1 fall on either side of the range. Index 0 is valid and gets as far
  // as the image itself, which this object lacks, hence the third error.
  for (const int index : {-1, 1, 0}) image->SwitchTo(index);
  EXPECT_THAT(log.Errors(), ElementsAre("SwitchImage: index out of range: -1", "SwitchImage: index out of range: 1",
                                        "SwitchImage: Image component not found."));
  log.Clear();
}

}  // namespace
}  // namespace kalvor
