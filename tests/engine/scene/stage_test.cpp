/*
 * Exercises the stage beneath the windows: tweens, procedures, scene changes, routines, placement,
 * helpers, and the lifetime of items that QML makes. Destroying or closing something takes it off
 * the screen at once, while the freeing and the cancelling of its waits are checked after a frame
 * has run. Several tests therefore look twice, before and after StepFrames. QPointer serves to see
 * whether an item was really freed, since it turns null when its object is deleted.
 */
#include <QQuickItem>

#include "engine/core/game_clock.hpp"
#include "engine/scene/component_extension.hpp"
#include "engine/scene/fade_in_children_helper.hpp"
#include "engine/scene/helper.hpp"
#include "engine/scene/main_behaviour_utility.hpp"
#include "engine/scene/procedure_component.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/utility.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using StageTest = ScreenTest;

TEST_F(StageTest, TweensRunOnTheScaledClock) {
  const auto object = SceneObject::Create("thing");
  GameClock::SetTimeScale(2);
  // The delay and the move take 1 s each on a clock of double speed. After 0.75 real seconds 1.5
  // have passed, which is half of the move, and the linear ease makes that exactly 50.
  const Task<> arrival = Tweens::MoveX(object, 100, 1.0).SetEase(QEasingCurve::Linear).SetDelay(1.0).Wait();
  Tweens::MoveY(object, 10, 1.0).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
  Step(0.75);
  EXPECT_NEAR(object.Position().x(), 50, 0.01);
  Step(0.25);
  EXPECT_TRUE(arrival.IsDone());
  // Two scaled seconds are one way out and one way back, so the endless tween is at its start
  // again.
  EXPECT_NEAR(object.Position().y(), 0, 0.01);
}

TEST_F(StageTest, AReplacedTweenReleasesItsWaiterAndADestroyedObjectCancelsIt) {
  const auto object = SceneObject::Create("thing");
  const Task<> replaced = Tweens::MoveX(object, 100, 9.0).Wait();
  const Task<> fade = Tweens::Fade(object, 0, 9.0).Wait();
  // A second MoveX takes the place of the first, whose waiter is released as done and not
  // cancelled. The fade works on another property and runs on until its object is destroyed.
  Tweens::MoveX(object, -5, 0.1);
  Step(1.0);
  EXPECT_TRUE(replaced.IsDone());
  EXPECT_EQ(object.Position().x(), -5);
  object.Destroy();
  StepFrames();
  EXPECT_TRUE(fade.IsCancelled());
}

TEST_F(StageTest, ChildrenFadeInOneAfterAnother) {
  const auto row = SceneObject::Create("row");
  for (const char* name : {"a", "b", "c"}) SceneObject::Create(name, row);
  row.AddComponent<FadeInChildrenHelper>();
  Step(0.15);
  // After 0.15 s the second child has begun to show and the third has not, so the starts are
  // staggered.
  EXPECT_GT(row["b"].Get("opacity").toDouble(), 0);
  EXPECT_EQ(row["c"].Get("opacity").toDouble(), 0);
  Step(0.6);
  EXPECT_EQ(row["c"].Get("opacity").toDouble(), 1);
}

// Holds a reference to the test's list, so instances from before and after a restart write to the
// same one.
struct Phase : ProcedureBase {
  explicit Phase(std::vector<std::string>& calls) : calls(calls) {}
  void OnInit(ProcedureOwner&) override { calls.push_back("init"); }
  void OnEnter(ProcedureOwner&) override { calls.push_back("enter"); }
  std::vector<std::string>& calls;
};

TEST_F(StageTest, ReloadingTheFirstSceneStartsTheProceduresOnlyOnce) {
  std::vector<std::string> calls;
  ProcedureComponent::RegisterProcedure("Phase", [&] { return std::make_shared<Phase>(calls); });
  SceneManager::Register("First", [](const SceneObject& root) {
    SceneObject::Create("boot", root).AddComponent<ProcedureComponent>(std::vector<std::string>{"Phase"}, "Phase");
  });
  SceneManager::LoadScene("First");
  const auto* first = &ProcedureComponent::Instance();
  // Loading the scene only creates the component; its procedures start in a later frame.
  EXPECT_THAT(calls, testing::IsEmpty());
  StepFrames();
  SceneManager::LoadScene("First");
  StepFrames(2);
  EXPECT_THAT(calls, ElementsAre("init", "enter"));
  EXPECT_EQ(&ProcedureComponent::Instance(), first);
  // The component has moved out of the scene to a root of its own, which is how it outlives the
  // reload. The second "boot" object does not replace it.
  EXPECT_EQ(first->Object().Parent().Name(), "EngineRoot");

  // Unlike a reload, a restart drops the old component, so the procedures are initialised and
  // entered again.
  SceneManager::ReStart();
  StepFrames();
  EXPECT_THAT(calls, ElementsAre("init", "enter", "init", "enter"));
}

TEST_F(StageTest, BadProcedureNamesStopTheStartUp) {
  const ExpectLoggedError expected{"Can not find procedure type 'Nope'.", "Entrance procedure is invalid."};
  // The first round stops at "Nope" and does not go on to report "Later". The second has no names
  // to look up, so it fails at the entrance instead.
  for (const auto& names : {std::vector<std::string>{"Nope", "Later"}, {}}) {
    SceneObject::Create("boot").AddComponent<ProcedureComponent>(names, "Nope");
    StepFrames();
    // Without this the component of the first round would remain the instance and the second would
    // not get its turn.
    ProcedureComponent::Release();
  }
  EXPECT_THAT(log.Errors(), ElementsAre("ProcedureComponent:Can not find procedure type 'Nope'.",
                                        "ProcedureComponent:Entrance procedure is invalid."));
  log.Clear();
}

TEST_F(StageTest, RoutinesAndListenersRunUntilStopped) {
  using namespace MainBehaviourUtility;
  struct Owner : Trackable {
  } owner;
  int steps = 0;
  AddFixedStepListener(owner, [&] { ++steps; });
  // The condition cannot become true, so the routine can end only through StopRoutine.
  const Routine routine = StartRoutine([&] { return WaitUntil([&] { return steps < 0; }); });
  Step(0.11);
  StopRoutine(routine);
  RemoveFixedStepListener(owner);
  Step(0.1);
  // Five whole steps of 0.02 s fit into 0.11 s. The 0.1 s after the removal must add none.
  EXPECT_EQ(steps, 5);
  EXPECT_TRUE(routine.expired());
}

TEST_F(StageTest, PlacesAreSetOnTheCanvasOrInTheParent) {
  using namespace ComponentExtension;
  const auto parent = SceneObject::Create("parent").SetPosition({100, 50}).SetScale(2);
  const auto child = SceneObject::Create("child", parent).SetSize({10, 10});
  SetPositionX(child, 120);
  AddPositionY(child, 30);
  // The setters take canvas units and the parent is at (100, 50) with scale 2. So x is (120 - 100)
  // / 2 = 10, and 30 more on the canvas makes y 30 / 2 = 15.
  EXPECT_EQ(child.Position(), QPointF(10, 15));

  SetLocalScaleX(child, 2);
  AddLocalScaleX(child, 1);
  // Scaling works about the centre, which stays at x = 130 on the canvas. The width is 10 * 3 * 2
  // = 60, so the left edge lies at 130 - 30 = 100.
  EXPECT_EQ(child.CanvasRect(), QRectF(100, 80, 60, 20));
  // The target is straight below the centre (130, 90). As y grows downwards, that is a turn of 90
  // degrees.
  LookAt2D(child, {130, 500});
  EXPECT_DOUBLE_EQ(child.Get("rotation").toDouble(), 90);
}

struct Guide : Component {};
struct Porter : Component {};

TEST_F(StageTest, HelpersAreMadeByNameOrClonedFromAGivenOne) {
  Helper::Register<Guide>("Guide");
  EXPECT_EQ(Helper::CreateHelper<Component>("Guide")->Object().Name(), "Guide");
  // The name is known, but what it makes is not a Porter, so the result is null just as for an
  // unknown name.
  EXPECT_EQ(Helper::CreateHelper<Porter>("Guide"), nullptr);
  EXPECT_EQ(Helper::CreateHelper<Guide>("Nobody"), nullptr);

  DefineLayout("Post", R"(Item { Item { objectName: "sign" } })");
  auto* given = ResourceLoader::CreateAssetInstance<Guide>(ResourceLoader::UITemplateAddress("Post"));
  given->Object().SetName("gate").SetPosition({3, 4});
  // Without an index the given helper itself is used; with index 1 a copy is made that keeps its
  // name, place and parts.
  EXPECT_EQ(Helper::CreateHelper("", given), given);
  const Guide* clone = Helper::CreateHelper("", given, 1);
  ASSERT_TRUE(clone && clone != given);
  EXPECT_EQ(clone->Object().Name(), "gate");
  EXPECT_EQ(clone->Object().Position(), QPointF(3, 4));
  EXPECT_TRUE(clone->Part("sign"));
  log.Clear();
}

struct Picker : UIWindow {
  static constexpr std::string_view kTypeName = "Picker";
};
struct Cover : UIWindow {
  static constexpr std::string_view kTypeName = "Cover";
  bool IsFullScreen() const override { return true; }
};

constexpr auto kPicker =
    R"(WindowLayout { Dropdown { objectName: "pick"; x: 300; y: 200; options: ["甲", "乙", "丙"] } })";

// A dropdown in a window or in the scene, with its list open on the overlay.
SceneObject OpenList(Screen& screen, bool inWindow) {
  Screen::DefineLayout("Picker", kPicker);
  const SceneObject holder = inWindow
                                 ? UIManager::Instance().ShowWindow<Picker>()->Object()
                                 : ResourceLoader::CreateAssetInstance(ResourceLoader::UITemplateAddress("Picker"));
  screen.StepFrames();
  screen.Click(holder["pick"]);
  EXPECT_TRUE(screen.ShowsText("丙"));
  return holder;
}

// Returns a QPointer so that a caller can hold on to it past the list's end. The checks here are
// EXPECT, since ASSERT cannot be used in a function that returns a value.
QPointer<QQuickItem> TheList() {
  const auto shown = Stage::Instance().Overlay().Children();
  EXPECT_EQ(shown.size(), 1u);
  return shown.empty() ? nullptr : shown[0].Item();
}

TEST_F(StageTest, AnOpenListLeavesTheScreenAtOnceWithTheWindowOrSceneThatMadeIt) {
  SceneManager::Register("Empty", nullptr);
  for (const bool inWindow : {true, false}) {
    SCOPED_TRACE(inWindow ? "a window closes itself" : "another scene loads");
    const SceneObject holder = OpenList(*this, inWindow);
    const QPointer<QQuickItem> list = TheList();
    // The place is noted while the option is still shown, because afterwards there is no text left
    // to find.
    const QPointF lastOption = FindText("丙").CanvasRect().center();
    Screenshot(inWindow ? "OpenList-window" : "OpenList-scene");
    if (inWindow)
      UIManager::Instance().GetWindow<Picker>()->Close();
    else
      SceneManager::LoadScene("Empty");
    EXPECT_FALSE(ShowsText("丙"));
    Draw();
    Screenshot(inWindow ? "OpenList-window-closed" : "OpenList-scene-changed");
    // Before the next frame, in which the dropdown goes.
    HoldFrames(true);
    // With frames held, this click falls between the closing and the freeing of the dropdown. A
    // list that still took input would set the index to 2.
    Click(lastOption);
    EXPECT_EQ(holder["pick"].Get("currentIndex").toInt(), 0) << "the list took a click after its dropdown had gone";
    HoldFrames(false);
    StepFrames();
    EXPECT_FALSE(list);
  }
}

TEST_F(StageTest, AnOpenListClosesWhenAWholeScreenWindowHidesItsOwn) {
  DefineLayout("Cover", "WindowLayout {}");
  const SceneObject holder = OpenList(*this, true);
  // The covered window is hidden and not closed, so its dropdown lives on and must have shut its
  // list itself.
  UIManager::Instance().ShowWindow<Cover>();
  EXPECT_FALSE(ShowsText("丙"));
  UIManager::Instance().CloseWindow<Cover>();
  ASSERT_TRUE(Shows("pick"));
  EXPECT_FALSE(ShowsText("丙")) << "the list came back open";
  Click("pick");
  ClickText("丙");
  EXPECT_EQ(holder["pick"].Get("currentIndex").toInt(), 2);
}

// Asked to destroy a row of a Repeater or the item of a Loader, the stage takes it off the screen and leaves the
// freeing to its maker, which still holds it.
TEST_F(StageTest, WhatALoaderOrARepeaterMadeIsLeftToItsMaker) {
  DefineLayout("Makers", R"(Item {
    Item { objectName: "box"; Repeater { objectName: "rows"; model: 3; Item { objectName: "row" + index } } }
    Loader { objectName: "loader"; sourceComponent: Item { objectName: "loaded" } }
  })");
  for (const bool wholeBox : {false, true}) {
    // The box holds the rows and the Repeater that made them.
    SCOPED_TRACE(wholeBox ? "the box of the rows is cleared" : "a row and the loaded item are destroyed");
    const SceneObject makers = ResourceLoader::CreateAssetInstance(ResourceLoader::UITemplateAddress("Makers"));
    const QPointer<QQuickItem> row = makers["row1"].Item(), loaded = makers["loaded"].Item();
    if (wholeBox) {
      makers["box"].ClearChildren();
    } else {
      makers["row1"].Destroy();
      makers["loaded"].Destroy();
    }
    // A wrapper made from the row already counts as empty, although the row is still in memory, as
    // checked below.
    EXPECT_FALSE(SceneObject(row));
    StepFrames();
    if (!wholeBox) {
      EXPECT_TRUE(row) << "the stage freed a row of the Repeater";
      EXPECT_TRUE(loaded) << "the stage freed the item of the Loader";
      // Changing the model and switching the loader off make both deal with the items they hold,
      // which would go wrong if the stage had freed them. When the whole box is cleared, the
      // Repeater goes along with its rows, so there is nothing to ask of it.
      makers["rows"].Set("model", 5);
      makers["loader"].Set("active", false);
    }
    makers.Destroy();
    StepFrames();
  }
}

using StageEndTest = FreshProcessTest;

// As when the player closes the game with a list open: the stage goes with everything on it.
TEST_F(StageEndTest, LeavesAnOpenListToTheLoaderThatMadeIt) {
  for (const bool inWindow : {true, false}) {
    SCOPED_TRACE(inWindow ? "in a window" : "in the scene");
    QPointer<QQuickItem> list, loader;
    {
      // The screen lives in this inner block so that its end, and the stage's with it, comes
      // before the checks below.
      Screen screen;
      const SceneObject holder = OpenList(screen, inWindow);
      list = TheList();
      ASSERT_TRUE(list);
      // Qt keeps two trees: the list is drawn under the overlay, but its QObject parent, which
      // deletes it, is the loader inside the dropdown. Ending the stage takes down both and must
      // free the list just once.
      loader = qobject_cast<QQuickItem*>(list->parent());
      ASSERT_TRUE(loader && holder.Item()->isAncestorOf(loader));
    }
    EXPECT_FALSE(list);
    EXPECT_FALSE(loader);
    ResetProcessState();
  }
}

TEST(Utility, BytesStayInsideTheirBuffer) {
  std::byte buffer[6]{};
  Utility::Converter::GetBytes(-2.5f, buffer, 2);
  EXPECT_EQ(Utility::Converter::GetValue<float>(buffer, 2), -2.5f);
  // A float at offset 2 fills bytes 2 to 5 and just fits. An int at 3 would need byte 6, which is
  // past the end.
  EXPECT_THROW(Utility::Converter::GetBytes(1, buffer, 3), std::out_of_range);
  EXPECT_THROW(Utility::Converter::GetValue<bool>(buffer, -1), std::out_of_range);
}

TEST(Utility, RemotePathsHaveThreeSlashes) {
  EXPECT_EQ(Utility::Path::GetRemotePath("C:\\a\\b"), "file:///C:/a/b");
  // The path's own leading slash counts as the third. A path that already has a scheme just gets
  // its backslashes turned.
  EXPECT_EQ(Utility::Path::GetRemotePath("/a"), "file:///a");
  EXPECT_EQ(Utility::Path::GetRemotePath("x://a\\b"), "x://a/b");
}

}  // namespace
}  // namespace kalvor
