/*
 * Follows windows through their whole life: showing, stacking, covering, closing, and the end of
 * the work they started. The small window types each stand for one trait, such as filling the
 * screen or allowing several instances, and SetUp defines the layouts they share. Traced types
 * write their hook calls to the global hooks list, which SetUp clears so that tests do not see
 * each other's entries. A closed window can still be read for a while, and several tests use that
 * to look at its state after Close.
 */
#include "engine/core/game_clock.hpp"
#include "engine/scene/ui_event_item.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> hooks;

// Goes over a window or a widget base and replaces its hooks with notes. A note carries the
// object's name and not the type's, so a widget on part "w" writes "w.OnHidden".
template <class Base>
struct Traced : Base {
  void Note(const char* hook) { hooks.push_back(Format("{0}.{1}", this->Object().Name(), hook)); }
  void RegisterEvent() override { Note("RegisterEvent"); }
  void OnSpawn() override { Note("OnSpawn"); }
  void OnFirstVisible() override { Note("OnFirstVisible"); }
  void OnVisible() override { Note("OnVisible"); }
  void OnHidden() override { Note("OnHidden"); }
  void OnDespawn() override { Note("OnDespawn"); }
};

struct Plain : Traced<UIWindow> {
  static constexpr std::string_view kTypeName = "Plain";
  // Nothing is awaited after Close, so the coroutine still reaches its result although closing
  // cancels the window's waits.
  Task<int> Ask() {
    co_await UIExtension::WaitForClick(Part("ok"));
    Close();
    co_return answer;
  }
  // If the window's end did not cancel the delay, answer would go up by one and give the failure
  // away.
  Task<> Linger() {
    co_await Delay(1.0);
    ++answer;
  }
  void Count() { ++answer; }
  int answer = 7;
};
struct Full : UIWindow {
  static constexpr std::string_view kTypeName = "Full";
  bool IsFullScreen() const override { return true; }
};
struct Toast : UIWindow {
  static constexpr std::string_view kTypeName = "Toast";
  bool AllowMultiInstance() const override { return true; }
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
};
// Borrows the name "Full" to have a valid layout, so that closing itself in OnSpawn is the one
// reason why it cannot be shown.
struct Stillborn : UIWindow {
  static constexpr std::string_view kTypeName = "Full";
  void OnSpawn() override { Close(); }
};
struct Aside : UIWindow {
  static constexpr std::string_view kTypeName = "Aside";
};
// Passing itself to the base lets click handlers receive a Row& without a cast.
struct Row : UIEventItem<Row> {
  static constexpr std::string_view kTypeName = "Row";
};

class WindowTest : public ScreenTest {
 protected:
  void SetUp() override {
    hooks.clear();
    DefineLayout("Plain", R"(Modal { Button { objectName: "ok" } Column { objectName: "w"; y: 100 } })");
    // Naming Plain as its class is what allows this layout to be opened as a Plain. "Full" has no
    // such line, and the test of failing windows counts on that.
    DefineLayout("Variant", R"(WindowLayout { windowClass: "Plain" })");
    DefineLayout("Full", "WindowLayout {}");
    DefineLayout("Toast", "WindowLayout {}");
    DefineLayout("Row", "Card { height: 40 }");
  }
  UIManager& ui = UIManager::Instance();
};

TEST_F(WindowTest, HooksRunInOrderThroughALifeUnderAFullScreenWindow) {
  Plain& window = Open<Plain>();
  EXPECT_THAT(hooks, ElementsAre("Plain.RegisterEvent", "Plain.OnSpawn", "Plain.OnFirstVisible", "Plain.OnVisible"));
  EXPECT_EQ(window.RegisterWidget<Traced<UIWindowWidget>>(window.Part("w"))->OwnerWindow(), &window);
  hooks.clear();
  Open<Full>();
  EXPECT_FALSE(Shows("ok"));
  ui.CloseWindow<Full>();
  window.Close();
  // The second Close must change nothing: OnDespawn is expected once. Closing a visible window
  // adds no OnHidden either.
  window.Close();
  EXPECT_THAT(hooks, ElementsAre("w.OnHidden", "Plain.OnHidden", "w.OnVisible", "Plain.OnVisible", "w.OnDespawn",
                                 "Plain.OnDespawn"));
}

TEST_F(WindowTest, StacksOrderAndReuseTheirWindows) {
  Plain& plain = Open<Plain>("Variant");
  Toast& first = Open<Toast>();
  Toast& second = Open<Toast>();
  Full& full = Open<Full>();
  // Plain is already open, from another layout, so it is reused and raised above Full. That gives
  // Full 1000 and Plain 1100, while the toasts are in a stack of their own from 4000 up.
  EXPECT_EQ(&Open<Plain>(), &plain);
  EXPECT_EQ(plain.Object().Name(), "Variant");
  EXPECT_THAT((std::vector{full.SortingOrder(), plain.SortingOrder(), first.SortingOrder(), second.SortingOrder()}),
              ElementsAre(1000, 1100, 4000, 4100));
  EXPECT_EQ(ui.GetWindow<Toast>(), &second);

  Click(QPointF(50, 50));
  EXPECT_FALSE(IsOpen<Toast>());
  // 2 is the place of the first toast in the order of opening, after Plain.
  EXPECT_EQ(ui.FindWindow(2), &first);
  plain.Object().Destroy();
  EXPECT_FALSE(IsOpen<Plain>());
}

TEST_F(WindowTest, AWindowThatCannotBeMadeIsLoggedAndLeavesNothing) {
  const ExpectLoggedError expected{"Missing.prefab", "windowClass", "window create failed, typeName:Full"};
  EXPECT_EQ(ui.ShowWindow<Plain>("Missing"), nullptr);
  EXPECT_EQ(ui.ShowWindow<Plain>("Full"), nullptr);
  EXPECT_EQ(ui.ShowWindow<Stillborn>(), nullptr);
  // Four errors come from three calls, because the missing layout is reported twice.
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Missing.prefab"), HasSubstr("Missing"), HasSubstr("windowClass"),
                                        "window create failed, typeName:Full"));
  EXPECT_THAT(UIManager::Root().Children(), testing::IsEmpty());
  log.Clear();
}

TEST_F(WindowTest, AButtonClosesItsOwnWindowWhichIsStillReadable) {
  Task<int> byMouse = Open<Plain>().Ask();
  Click("ok");
  Task<int> byFinger = Open<Plain>().Ask();
  Tap("ok");
  // Both windows have closed by now, and each task still gives its own 7.
  EXPECT_EQ(byMouse.Result() + byFinger.Result(), 14);
  EXPECT_FALSE(IsOpen<Plain>());
}

TEST_F(WindowTest, ClosingFromOutsideCancelsWaitsAndListeners) {
  Plain& window = Open<Plain>();
  window.AddUIEvent(5, &window, &Plain::Count);
  const Task<int> ask = window.Ask();
  const Task<> linger = window.Linger();
  window.EventManager().Send(5);
  ui.CloseAllWindows();
  window.EventManager().Send(5);
  // The event sent before the closing raised 7 to 8. The one sent afterwards must find no
  // listener, or this would be 9.
  EXPECT_EQ(window.answer, 8);
  Step(2.0);
  EXPECT_TRUE(ask.IsCancelled());
  EXPECT_TRUE(linger.IsCancelled());
}

TEST_F(WindowTest, AWindowThatClosesEndsTheWorkItWaitsFor) {
  Plain& window = Open<Plain>();
  int asked = 0;
  const Task<> foreign = window.WhileAlive(WaitUntil([&] { return ++asked < 0; }));
  // Closing makes this very condition true, yet the wait has to end as cancelled: the window's end
  // comes before the condition is asked again.
  const Task<> own = window.WaitUntil([&] { return !window.IsCreated(); });
  window.Close();
  StepFrames();
  // The count is taken after one frame, so a last poll during the closing does no harm.
  const int askedWhileClosing = asked;
  StepFrames(3);
  EXPECT_EQ(asked, askedWhileClosing);
  EXPECT_TRUE(foreign.IsCancelled());
  EXPECT_TRUE(own.IsCancelled());
}

TEST_F(WindowTest, WidgetListsGrowOverFramesAndStopWithTheirWindow) {
  Plain& window = Open<Plain>();
  std::vector<Row*> rows;
  int updated = 0;
  window.AdjustIconNum(rows, 3, window.Part("w"));
  // The update also runs for the three rows that exist already. With 4 per frame that makes 4 at
  // once, then 4, then 2.
  window.AsyncAdjustIconNum(rows, 10, window.Part("w"), 4, [&](Row*, int) { ++updated; });
  EXPECT_EQ(updated, 4);
  StepFrames(2);
  EXPECT_EQ(updated, 10);
  window.AdjustIconNum(rows, 2, window.Part("w"));
  EXPECT_EQ(window.Part("w").Children().size(), 2u);

  int clicked = 0;
  rows[1]->BindClickEvent([&](Row&) { clicked = -1; });
  // The second binding replaces the first, which would have set clicked to -1. The 5 travels as a
  // std::any, so it must be read back as exactly an int.
  rows[1]->BindClickEvent([&](Row& row) { clicked += std::any_cast<int>(row.EventParam1()); }, {5});
  Click(rows[1]->Object());
  EXPECT_EQ(clicked, 5);

  window.AsyncAdjustIconNum(rows, 10, window.Part("w"), 1, [&](Row*, int) { ++updated; });
  window.Close();
  StepFrames(3);
  // One row is updated at once, which makes 11, and closing the window stops the rest.
  EXPECT_EQ(updated, 11);
}

// A window that comes in front stands between the finger and what it pressed beneath, where the window takes the
// pointer: a release there is no click.
TEST_F(WindowTest, APressHeldWhenAWindowComesInFrontClicksOnlyWhereThatWindowLetsThePointerThrough) {
  DefineLayout("Under", R"(Item { Button { objectName: "under"; x: 300; y: 200 } })");
  DefineLayout("Aside", R"(WindowLayout { Button { objectName: "aside"; x: 1500; y: 900 } })");
  // Replaces the empty layout from SetUp, so that this toast has a button to press.
  DefineLayout("Toast", R"(WindowLayout { Button { objectName: "top"; x: 300; y: 200 } })");
  // before may be left empty and is tested before the call; meanwhile is called as it is, so a
  // case must set it.
  struct Case {
    const char* what;
    std::function<void()> before;
    const char* pressed;
    std::function<void()> meanwhile;
    bool clicks;
  };
  // Plain is a Modal, whose veil takes the pointer everywhere. Aside has no veil and its button is
  // far from (300, 200), so the press beneath it still counts. Toast belongs to a higher stack, so
  // Plain opens behind it and does not come between.
  const Case cases[] = {
      {"a veiled window over the scene", {}, "under", [&] { Open<Plain>(); }, false},
      {"a veiled window over a window", [&] { Open<Aside>(); }, "aside", [&] { Open<Plain>(); }, false},
      {"a window that takes the pointer elsewhere", {}, "under", [&] { Open<Aside>(); }, true},
      {"a window of a stack drawn beneath", [&] { Open<Toast>(); }, "top", [&] { Open<Plain>(); }, true},
  };
  for (const bool byFinger : {false, true}) {
    for (const Case& each : cases) {
      SCOPED_TRACE(Format("{0}, {1}", each.what, byFinger ? "by finger" : "by mouse"));
      const SceneObject scene = ResourceLoader::CreateAssetInstance(ResourceLoader::UITemplateAddress("Under"));
      if (each.before) each.before();
      int clicks = 0;
      const SceneObject pressed = Find(each.pressed);
      pressed.On(PointerEventType::Click, [&] { ++clicks; });
      byFinger ? TouchDown(pressed) : Press(pressed);
      each.meanwhile();
      byFinger ? TouchUp() : Release();
      EXPECT_EQ(clicks, each.clicks ? 1 : 0);
      // Windows and scene go, and a frame passes, so that the next case does not find their parts
      // or reach this round's clicks counter.
      ui.CloseAllWindows();
      scene.Destroy();
      StepFrames();
    }
  }
}

}  // namespace
}  // namespace kalvor
