#pragma once

#include <gmock/gmock.h>

#include <QPointF>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/scene/scene_object.hpp"
#include "engine/scene/ui_manager.hpp"
#include "support/fresh_process.hpp"

class QImage;
class QQuickWindow;

namespace kalvor {

// An offscreen 1920×1080 window with a stage in it, driven by real input events. Time moves only when it is stepped.
// Every gesture is followed by one frame. A warning from Qt or QML fails the test.
class Screen {
 public:
  // Where to point: a place on the canvas, or the middle of an object or of the part with that name. An object in a
  // list is first scrolled into sight.
  struct Target {
    Target(QPointF point) : point(point) {}
    Target(SceneObject object) : object(std::move(object)) {}
    Target(const std::convertible_to<std::string_view> auto& name) : name(name) {}

    std::optional<QPointF> point;
    SceneObject object;
    std::string name;
  };

  Screen();
  ~Screen();

  void Resize(int width, int height);
  QQuickWindow& Window();

  void StepFrames(int count = 1);
  void Step(double seconds);
  // False, and a failure, when the time runs out first.
  bool StepUntil(const std::function<bool()>& condition, double mostSeconds = 60);

  // While they are held no frame follows a gesture, so that several fall into one, as they do when the game stutters.
  void HoldFrames(bool held);
  // Draws what has changed, as the real window would before the next frame.
  void Draw();

  // These see only what is visible, the frontmost window first. Find and FindText fail the test when they find nothing.
  SceneObject Find(std::string_view path);
  // The label with exactly that text, or else the first that contains it.
  SceneObject FindText(std::string_view text);
  bool Shows(std::string_view path);
  bool ShowsText(std::string_view part);
  std::vector<std::string> Texts();
  // The controls and panels that a notice on screen covers, by their names.
  std::vector<std::string> ControlsUnderNotices();

  // A change that no event tells the views of, and what the screen must show a frame after it.
  struct SilentChange {
    const char* what;
    std::function<void()> make;
    std::function<std::string()> shown;
    std::function<std::string()> truth;
  };
  // The text of the visible part of that name, read when called.
  std::function<std::string()> TextOf(const char* part);
  // Makes each change in turn and checks, a frame later, that what is shown is the truth.
  void ExpectEachShown(std::span<const SilentChange> changes);

  void Click(const Target& target, Qt::MouseButton button = Qt::LeftButton);
  void ClickText(std::string_view text) { Click(FindText(text)); }
  void MoveMouse(const Target& target);
  void Press(const Target& target, Qt::MouseButton button = Qt::LeftButton);
  void Release(Qt::MouseButton button = Qt::LeftButton);
  void Drag(const Target& from, const Target& to);
  // Two clicks as quick as a double click, with a tenth of a second of the game between them.
  void DoubleClick(const Target& target);
  void Wheel(const Target& target, int notches);

  void Tap(const Target& target);
  void TouchDown(const Target& target, int finger = 0);
  void TouchMove(const Target& target, int finger = 0);
  void TouchUp(int finger = 0);
  void TouchDrag(const Target& from, const Target& to);

  void KeyDown(Qt::Key key);
  void KeyUp(Qt::Key key);
  void Type(std::string_view text);

  QImage Grab();
  // Writes screens/<name>.png in the build folder.
  void Screenshot(std::string_view name);

  // Gives the layout of that name this body in place of its file; QtQuick, its layouts and the kit are imported.
  static void DefineLayout(std::string_view name, std::string_view qml);

 private:
  struct State;
  QPointF Resolve(const Target& target);
  QPoint ToWindow(QPointF canvasPoint) const;
  void SendTouch(int finger, int state);

  std::unique_ptr<State> state_;
};

// A fresh process with a screen.
// For a test that needs another fixture as its base, derive from WithScreen<ThatFixture>.
template <std::derived_from<FreshProcessTest> Base>
class WithScreen : public Base, public Screen {
 protected:
  template <class T>
  T& Open(std::string_view layout = {}) {
    T* window = UIManager::Instance().ShowWindow<T>(layout);
    if (!window) throw std::runtime_error("The window did not open.");
    StepFrames();
    return *window;
  }
  template <class T>
  static bool IsOpen() {
    return UIManager::Instance().GetWindow<T>() != nullptr;
  }

  void TearDown() override {
    UIManager::Instance().CloseAllWindows();
    Base::TearDown();
  }
};

using ScreenTest = WithScreen<FreshProcessTest>;

}  // namespace kalvor
