/*
 * Turns one seeded stream of random numbers into mouse, touch and key events. Romp draws weighted
 * gestures, which find their target through AnyPlace and press or release through the Switch
 * overloads. Those keep three sets of what is down, and the sets carry over between gestures, so
 * the same gesture may press at one time and release at another. LetGo empties the sets at the
 * end. Since every choice draws from whim_, adding or reordering a draw changes all that follows
 * for a seed.
 */
#include "playthrough/monkey.hpp"

#include <QtTest/qtestmouse.h>

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/scene/stage.hpp"
#include "support/screen/screen_player.hpp"

namespace kalvor {
namespace {

constexpr int kFingers = 3;
constexpr Qt::Key kKeys[] = {Qt::Key_T,      Qt::Key_W,   Qt::Key_A,         Qt::Key_S,     Qt::Key_D,
                             Qt::Key_Left,   Qt::Key_Up,  Qt::Key_Right,     Qt::Key_Down,  Qt::Key_Space,
                             Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backspace, Qt::Key_Escape};
// Small, because drawing is most of what an event costs.
constexpr QSize kWindowSizes[] = {{480, 270}, {480, 360}, {630, 270}, {480, 600}};

// Controls that share a list count as one, or the rows and cells would draw all the attention from the buttons.
void CollectControls(QQuickItem& item, QRectF inSight, const QString& path,
                     std::map<QString, std::vector<QRectF>>& kinds) {
  // A hidden item hides its children too, so the whole branch is skipped.
  if (!item.isVisible()) return;
  const QRectF area = SceneObject(&item).CanvasRect() & inSight;
  // A cell adds nothing to the path, so the same button in ten cells gives one kind with ten
  // places.
  const QString kind = item.objectName().startsWith("Cell") ? path : path + '/' + item.objectName();
  if (item.acceptedMouseButtons() && !item.inherits("QQuickText") && !area.isEmpty()) kinds[kind].push_back(area);
  // Only a clipping item narrows what its children may show; others let them reach beyond their
  // own area.
  for (QQuickItem* child : item.childItems()) CollectControls(*child, item.clip() ? area : inSight, kind, kinds);
}

}  // namespace

QPointF Monkey::AnyPlace() {
  const Stage& stage = Stage::Instance();
  QRectF area(0, 0, stage.Width() - 8, stage.Height() - 8);
  std::map<QString, std::vector<QRectF>> kinds;
  const SceneObject front = FrontWindow();
  // One time in eight the whole canvas is the target. Otherwise the front window is searched five
  // times in six, and the canvas with all its windows the rest of the time or when there is no
  // front window.
  if (!OneIn(8)) CollectControls(*(front && !OneIn(6) ? front : stage.Canvas()).Item(), area, {}, kinds);
  if (!kinds.empty()) {
    // The kind is drawn before the control: one button beside a list of thirty cells gets half of
    // the picks, not one in thirty-one.
    const std::vector<QRectF>& controls = std::next(kinds.begin(), AnyBelow(kinds.size()))->second;
    area = controls[AnyBelow(controls.size())];
  }
  // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open and
  // a seed could otherwise swap the two draws.
  const double across = whim_.NextDouble();
  return area.topLeft() + QPointF(area.width() * across, area.height() * whim_.NextDouble());
}

void Monkey::Romp(int gestures) {
  for (int i = 0; i < gestures; ++i) Gesture();
  LetGo();
}

void Monkey::Gesture() {
  static constexpr std::pair<void (Monkey::*)(), int> kGestures[] = {
      {&Monkey::Click, 50},       {&Monkey::DoubleClick, 8}, {&Monkey::Drag, 16},     {&Monkey::SwitchButton, 12},
      {&Monkey::Hover, 8},        {&Monkey::Wheel, 6},       {&Monkey::Tap, 30},      {&Monkey::Swipe, 12},
      {&Monkey::SwitchFinger, 8}, {&Monkey::SwitchKey, 14},  {&Monkey::Type, 2},      {&Monkey::Wait, 16},
      {&Monkey::Stutter, 10},     {&Monkey::Resize, 1},      {&Monkey::LoseFocus, 1}, {&Monkey::LetGo, 12}};
  std::vector<int> weights;
  for (const auto& gesture : kGestures) weights.push_back(gesture.second);
  // The weights add up to 206, so a click comes about one time in four. The index drawn is used on
  // kGestures, so both lists must keep the same order.
  std::invoke(kGestures[ToolsShared::GetRandomWeight(weights, &whim_)].first, this);
  if (OneIn(3)) screen_.Draw();
}

// Everything in the sets is down, so Switch takes its releasing branch and erases the entry, which
// ends the loops. A release ignores the place given for a finger.
void Monkey::LetGo() {
  while (!buttons_.empty()) Switch(*buttons_.begin());
  while (!keys_.empty()) Switch(*keys_.begin());
  while (!fingers_.empty()) Switch(*fingers_.begin(), {});
}

// --- Single events. To switch is to press what is up, and to release what is down.

void Monkey::Move(QPointF place) {
  ++events_;
  screen_.MoveMouse(mouse_ = place);
}

void Monkey::Switch(Qt::MouseButton button) {
  ++events_;
  if (buttons_.erase(button)) return screen_.Release(button);
  buttons_.insert(button);
  screen_.Press(mouse_, button);
}

void Monkey::Switch(Qt::Key key) {
  ++events_;
  if (keys_.erase(key)) return screen_.KeyUp(key);
  keys_.insert(key);
  screen_.KeyDown(key);
}

void Monkey::Switch(int finger, QPointF place) {
  ++events_;
  if (fingers_.erase(finger)) return screen_.TouchUp(finger);
  fingers_.insert(finger);
  screen_.TouchDown(place, finger);
}

// --- Gestures

void Monkey::Click() {
  mouse_ = AnyPlace();
  const Qt::MouseButton button = OneIn(8) ? Qt::RightButton : Qt::LeftButton;
  Switch(button);
  if (OneIn(8)) Wait();
  Switch(button);
}

void Monkey::DoubleClick() {
  // The double click below bypasses Switch, so a held left button is released first to keep
  // buttons_ true. Its two presses and two releases are counted by hand for the same reason.
  if (buttons_.contains(Qt::LeftButton)) Switch(Qt::LeftButton);
  Move(AnyPlace());
  events_ += 4;
  QTest::mouseDClick(&screen_.Window(), Qt::LeftButton, {}, (mouse_ * Stage::Instance().Scale()).toPoint());
  screen_.StepFrames();
}

void Monkey::Drag() {
  mouse_ = AnyPlace();
  Switch(Qt::LeftButton);
  const QPointF end = OneIn(10) ? QPointF(-200, -200) : AnyPlace();
  // Dividing by the steps left makes them even: from 0 to 90 the mouse goes to 30, 60 and 90.
  for (int left = 3; left > 0; --left) Move(mouse_ + (end - mouse_) / left);
  // The nested gesture may itself release the left button. The last switch then presses it, and it
  // stays down for later gestures.
  if (OneIn(3)) Gesture();
  Switch(Qt::LeftButton);
}

void Monkey::SwitchButton() {
  // While a button is held the mouse stays put, so a release comes where the last event left it.
  if (buttons_.empty()) mouse_ = AnyPlace();
  Switch(std::array{Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[AnyBelow(4)]);
}

void Monkey::Hover() { Move(AnyPlace()); }

void Monkey::Wheel() {
  ++events_;
  mouse_ = AnyPlace();
  screen_.Wheel(mouse_, AnyBelow(11) - 5);
}

void Monkey::Tap() {
  const QPointF place = AnyPlace();
  const int finger = AnyBelow(kFingers);
  // An even number of switches, so the finger ends as it began; four make a double tap.
  for (int left = OneIn(5) ? 4 : 2; left > 0; --left) Switch(finger, place);
}

void Monkey::Swipe() {
  const int finger = AnyBelow(kFingers);
  const QPointF start = AnyPlace(), end = AnyPlace();
  // A finger that is already down is not set down again and jumps to the first step of the swipe.
  if (!fingers_.contains(finger)) Switch(finger, start);
  for (int step = 1; step <= 3; ++step, ++events_) screen_.TouchMove(start + (end - start) * step / 3, finger);
  if (OneIn(3)) Gesture();
  Switch(finger, end);
}

void Monkey::SwitchFinger() {
  const int finger = AnyBelow(kFingers);
  Switch(finger, AnyPlace());
}

void Monkey::SwitchKey() { Switch(kKeys[AnyBelow(std::size(kKeys))]); }

void Monkey::Type() {
  events_ += 2;
  screen_.Type(std::array{"7", "-", "剑", "<"}[AnyBelow(4)]);
}

void Monkey::Wait() { screen_.Step(whim_.NextDouble() * 0.8); }

void Monkey::Stutter() {
  screen_.HoldFrames(true);
  for (int left = 2 + AnyBelow(2); left > 0; --left) OneIn(2) ? Click() : Tap();
  screen_.HoldFrames(false);
  screen_.StepFrames();
}

void Monkey::Resize() {
  Move({100, 100});  // QTest objects to a mouse that is left outside.
  const QSize size = kWindowSizes[AnyBelow(std::size(kWindowSizes))];
  screen_.Resize(size.width(), size.height());
}

void Monkey::LoseFocus() {
  // Ends with the focus back in place, and the frames in between let the game run without it.
  for (const QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
    QFocusEvent event(type, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&screen_.Window(), &event);
    screen_.StepFrames();
  }
}

}  // namespace kalvor
