#pragma once

#include <cstdint>
#include <set>

#include "engine/core/random.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {

// Clicks, drags, touches and types at random, mostly on the controls of the front window. He leaves buttons, fingers
// and keys down from one gesture to the next, and mixes them as no hand would.
class Monkey {
 public:
  Monkey(Screen& screen, std::uint64_t seed) : screen_(screen), whim_(seed) {}

  // That many gestures, after which he lets go of everything.
  void Romp(int gestures);
  // Each press, move, release and turn of the wheel so far.
  int Events() const { return events_; }

  int AnyBelow(std::size_t count) { return static_cast<int>(whim_.NextBits() % count); }
  bool OneIn(int count) { return AnyBelow(count) == 0; }

 private:
  QPointF AnyPlace();
  void Gesture();
  void LetGo();

  void Move(QPointF place);
  void Switch(Qt::MouseButton button);
  void Switch(Qt::Key key);
  void Switch(int finger, QPointF place);

  void Click();
  void DoubleClick();
  void Drag();
  void SwitchButton();
  void Hover();
  void Wheel();
  void Tap();
  void Swipe();
  void SwitchFinger();
  void SwitchKey();
  void Type();
  void Wait();
  void Stutter();
  void Resize();
  void LoseFocus();

  Screen& screen_;
  Random whim_;
  int events_ = 0;
  QPointF mouse_;
  std::set<Qt::MouseButton> buttons_;
  std::set<Qt::Key> keys_;
  std::set<int> fingers_;
};

}  // namespace kalvor
