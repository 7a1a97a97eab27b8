/*
 * Opens one window that holds the stock controls and drives it with simulated mouse, finger, wheel
 * and keyboard input. SetUp defines the layout, opens it and fills the list, and the tests then
 * look parts up by objectName. Handlers made by Note append to events, so the expected list shows
 * which handlers ran, how often and in what order. A few tests read a control's properties or its
 * place on the canvas instead.
 */
#include "engine/scene/card_drag_handler.hpp"
#include "engine/scene/input.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {
namespace {

using enum PointerEventType;
using testing::ElementsAre;

// The layout is found by kTypeName, so this text has to match the name given to DefineLayout in
// SetUp.
struct Gallery : UIWindow {
  static constexpr std::string_view kTypeName = "Kit";
};

// The tests depend on the starting values here: "music" and "tab1" begin checked, "off" is
// disabled and the slider runs to 10 in steps of 1. The parts "close", "panel" and "veil" are not
// declared here but come with Modal.
constexpr auto kGallery = R"(
Modal {
    title: "百宝箱"; closable: true; panelWidth: 1700; panelHeight: 960
    RowLayout {
        anchors.fill: parent; spacing: 40
        Column {
            Layout.preferredWidth: 900; Layout.fillHeight: true; spacing: 22
            Row {
                spacing: 16
                Button { objectName: "go"; text: "开始战斗"; primary: true }
                Button { objectName: "plain"; text: "角色" }
                Button { objectName: "off"; text: "读取"; enabled: false }
                Dropdown { objectName: "pick"; options: ["甲", "乙", "丙"] }
            }
            Row { spacing: 12; Repeater { model: ["金", "木", "水", "火", "土", "无"]
                                          Seal { text: modelData; color: Theme.element(modelData) } } }
            Row { spacing: 16; Bar { value: 168; maximum: 210; text: "168/210" }
                               Bar { value: 0.4; color: Theme.indigo } }
            Row { spacing: 16; Toggle { objectName: "music"; text: "音乐"; checked: true } Toggle { text: "音效" }
                  SwitchToggle { checkedText: "买入"; uncheckedText: "卖出" } }
            Row { spacing: 8; Toggle { objectName: "tab1"; tab: true; text: "招式"; checked: true }
                              Toggle { objectName: "tab2"; tab: true; text: "心法" } }
            Row { spacing: 16; Slider { objectName: "slider"; maximum: 10; step: 1 }
                               TextField { objectName: "field"; placeholder: "指令" } }
            RichText { objectName: "story"; width: 880 }
        }
        ScrollList {
            id: list; objectName: "list"; Layout.fillWidth: true; Layout.fillHeight: true
            delegate: Card {
                width: list.cellWidth; height: 124
                Seal { objectName: "seal"; text: "浪"; color: Theme.element("水") }
                Label { objectName: "name"; x: 110; height: parent.height }
            }
        }
    }
})";

class KitTest : public ScreenTest {
 protected:
  // The layout must be defined before the window that uses it is opened. Twenty rows make the list
  // long enough to scroll, which the scrolling test relies on.
  void SetUp() override {
    DefineLayout("Kit", kGallery);
    root = Open<Gallery>().Object();
    for (int i = 0; i < 20; ++i) rows.push_back(root["list"].Add());
    for (int i = 0; i < 20; ++i) rows[i]["name"].SetText(Format("招式 {0}", i));
  }
  // The event text is copied into the handler, but the list is reached through the fixture, so a
  // handler must not run after the fixture has gone.
  auto Note(std::string event) {
    return std::function<void()>([this, event] { events.push_back(event); });
  }

  SceneObject root;
  std::vector<SceneObject> rows;
  std::vector<std::string> events;
};

TEST_F(KitTest, FitsEveryScreenShapeAndIsHitThere) {
  // No expectation reads the selection or the coloured story; they are there to be seen in the
  // screenshots.
  rows[1].Set("selected", true);
  root["story"].SetText(
      "造成<color=red>14</color>点伤害，<color=#FFA3FF>史诗</color> <color=#FF9532>传说</color> "
      "<color=#78D4E0>稀有</color> "
      "<color=#29BC30>优秀</color>\n<size=24>小字 a<b</size>");
  // With this binding a click on the close button just leaves a note, so the same window stays
  // open for the next screen size.
  UIExtension::BindButton(root["close"], Note("close"));
  for (const QSize size : {QSize(1920, 1080), QSize(1024, 768), QSize(2520, 1080)}) {
    Resize(size.width(), size.height());
    EXPECT_TRUE(UIManager::Root().CanvasRect().contains(root["panel"].CanvasRect()));
    EXPECT_TRUE(root["veil"].CanvasRect().contains(UIManager::Root().CanvasRect()));
    Click("close");
    Screenshot(Format("Kit-{0}", size.width()));
  }
  EXPECT_EQ(events.size(), 3u);
  // The last screen has the shape 2520 to 1080, but the window is held to 2100 by 1080. The veil
  // still has to cover the whole canvas, as checked in the loop.
  EXPECT_EQ(root.Size(), QSizeF(2100, 1080));
}

TEST_F(KitTest, AButtonAnswersItsLastBindingByMouseAndFinger) {
  UIExtension::BindButton(root["go"], Note("old"));
  UIExtension::BindButton(root["go"], Note("go"));
  UIExtension::BindButton(root["off"], Note("off"));
  UIExtension::BindButton(rows[19], Note("last row"));
  Click("go");
  Tap("go");
  Click("off");
  // Pressing on one button and releasing on another is a click on neither.
  Drag("go", "plain");
  // The text belongs to a label inside the row, and the click must reach the binding on the row
  // itself.
  ClickText("招式 19");
  EXPECT_THAT(events, ElementsAre("go", "go", "last row"));
}

TEST_F(KitTest, ALongPressFiresWhileHeldAndIsNoClick) {
  UIExtension::BindButton(rows[0], Note("click"), Note("long"), 0.3);
  // Held for 0.2 s, less than the 0.3 s of the long press, so the release counts as a click.
  Press(rows[0]);
  Step(0.2);
  Release();
  TouchDown(rows[0]);
  Step(0.4);
  // "long" is expected before the finger lifts: it comes from the time held, not from the release.
  // The release afterwards must add no "click".
  EXPECT_THAT(events, ElementsAre("click", "long"));
  TouchUp();
  Step(1.0);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(KitTest, HoverOnAPartOfACardLetsTheClickThrough) {
  rows[0]["seal"].On(Enter, Note("enter")).On(Exit, Note("exit"));
  UIExtension::BindButton(rows[0], Note("click"));
  Click(rows[0]["seal"]);
  MoveMouse("go");
  // A finger has no hover before it touches, so one tap gives the enter, the click and the exit
  // together.
  Tap(rows[0]["seal"]);
  EXPECT_THAT(events, ElementsAre("enter", "click", "exit", "enter", "click", "exit"));
}

TEST_F(KitTest, ScrollingAListClicksNoRow) {
  UIExtension::BindButton(rows[4], Note("click"), Note("long"), 0.3);
  TouchDrag(rows[4], rows[1]);
  // Waiting longer than the 0.3 s of the long press shows that the drag has also called off that
  // timer.
  Step(1.0);
  EXPECT_GT(root["list"].Get("contentY").toDouble(), 100);
  EXPECT_THAT(events, testing::IsEmpty());
  Wheel("list", 50);
  // The wheel turns back further than the list had moved, and the position stops at exactly 0.
  EXPECT_EQ(root["list"].Get("contentY").toDouble(), 0);
}

TEST_F(KitTest, ControlsTakeTheirValues) {
  UIExtension::BindToggle(root["music"], [this](bool isOn) { events.push_back(ToText(isOn)); });
  UIExtension::BindToggle(root["tab1"], Note("tab1"));
  // "music" goes off and on again. "tab1" reports once: it is silent when "tab2" takes the check
  // from it, and silent when clicked while already checked. The slider is hit in its middle, hence
  // 5 of 10. "field" comes last so that it has the focus for the typing that follows.
  for (const char* part : {"music", "music", "tab2", "tab1", "tab1", "slider", "field"}) Click(part);
  Type("加钱 5");
  Click("pick");
  ClickText("丙");
  EXPECT_THAT(events, ElementsAre("False", "True", "tab1"));
  EXPECT_FALSE(root["tab2"].Get("checked").toBool());
  EXPECT_EQ(root["slider"].Get("value").toInt(), 5);
  EXPECT_EQ(root["field"].Text(), "加钱 5");
  EXPECT_EQ(root["pick"].Get("currentIndex").toInt(), 2);
}

TEST_F(KitTest, ADraggedCardFollowsThePointer) {
  const SceneObject card = root.Add(root["list"]);
  auto* drag = card.AddComponent<CardDragHandler>();
  drag->OnDragEvent([drag](const PointerEvent& event) { drag->UpdatePosition(event.position); });
  // Click needs its enum name here, because inside a fixture method the plain word finds the
  // inherited Click method first.
  card.On(BeginDrag, Note("begin")).On(EndDrag, Note("end")).On(PointerEventType::Click, Note("click"));
  Drag(card, QPointF(700, 600));
  // UpdatePosition puts the card's centre, not its corner, under the pointer.
  EXPECT_EQ(card.CanvasRect().center(), QPointF(700, 600));
  TouchDrag(card, QPointF(900, 300));
  EXPECT_EQ(card.CanvasRect().center(), QPointF(900, 300));
  EXPECT_THAT(events, ElementsAre("begin", "end", "begin", "end"));
}

// Polls Input once per Update, as game code would. When several things end in the same frame, the
// order of these checks decides the order in seen.
struct InputProbe : Component {
  std::vector<std::string> seen;
  void Update() override {
    if (Input::WasPointerReleased()) seen.push_back(Format("up at {0}", Input::PointerPosition().x()));
    if (Input::WasPointerReleased(Qt::RightButton)) seen.push_back("right");
    if (Input::WasKeyReleased(Qt::Key_T)) seen.push_back("T");
    if (Input::Touches().size() == 2 && Input::Touches()[1].ended) seen.push_back("second finger");
  }
};

TEST_F(KitTest, TheWindowFollowsAPressWhoseItemIsGone) {
  // The window is half the usual size, yet a release at 500 is reported as 500, so positions are
  // given and read in canvas units and not in window pixels.
  Resize(960, 540);
  const auto* probe = root.AddComponent<InputProbe>();
  // The pressed row is removed while its own press is still being delivered. The rest of the
  // gesture then has no item to go to, and Input must still follow it to the end.
  root["list"].Children()[0].On(Down, [this] { root["list"].ClearChildren(); });
  TouchDown(rows[0]);
  TouchMove(QPointF(500, 500));
  TouchDown(QPointF(100, 100), 1);
  TouchUp(1);
  // Lifting the second finger leaves the pointer down, because the pointer belongs to the first
  // one.
  EXPECT_TRUE(Input::IsPointerDown());
  TouchUp();
  Press(QPointF(40, 40));
  // The right click moves the mouse to 60 while the left button stays held, so the later release
  // is "up at 60" and not at 40.
  Click(QPointF(60, 40), Qt::RightButton);
  KeyDown(Qt::Key_T);
  KeyUp(Qt::Key_T);
  Release();
  EXPECT_THAT(probe->seen, ElementsAre("second finger", "up at 500", "right", "T", "up at 60"));
  EXPECT_THAT(root["list"].Children(), testing::IsEmpty());
}

}  // namespace
}  // namespace kalvor
