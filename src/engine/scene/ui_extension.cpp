/*
 * Binds clicks, long clicks, toggles and answers to callbacks, with the click sound played first
 * where it is wanted. The WaitFor functions bind in the same way and turn the next click into a
 * task. The click binders replace earlier Click listeners, so a button has one click action at a
 * time. The rest marks the button Escape presses and helps place objects.
 */
#include "engine/scene/ui_extension.hpp"

#include "engine/core/audio_manager.hpp"
#include "engine/scene/pointer_area.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/tween.hpp"

namespace kalvor::UIExtension {
namespace {

using enum PointerEventType;

constexpr std::string_view kClickAudioEffect = "按下按钮.mp3";

void PlayClick() { AudioManager::Instance().PlayEffect(kClickAudioEffect); }

// An empty callback is allowed and leaves the sound alone.
std::function<void()> WithClickSound(std::function<void()> callback, bool playAudioEffect) {
  return [callback = std::move(callback), playAudioEffect] {
    if (playAudioEffect) PlayClick();
    if (callback) callback();
  };
}

}  // namespace

void BindButton(const SceneObject& button, std::function<void()> callback, bool playAudioEffect) {
  button.RemoveListeners(Click).On(Click, WithClickSound(std::move(callback), playAudioEffect));
}

void BindButton(const SceneObject& button, std::function<void()> clickCallback, std::function<void()> longClickCallback,
                double longClickTime, bool playAudioEffect) {
  const auto click = WithClickSound(std::move(clickCallback), playAudioEffect);
  const auto longClick = WithClickSound(std::move(longClickCallback), playAudioEffect);
  // Shared by the three listeners, so Up and Cancel reach the timer that the latest Down started.
  const auto hold = std::make_shared<Tween>();
  button.RemoveListeners(Click)
      .On(Down, [=] { *hold = Tweens::After(button, longClickTime, longClick); })
      .On(Cancel, [hold] { hold->Kill(); })
      .On(Up, [hold, click] {
        // With a long click time of 0.5, a release at 0.3 finds the timer running, stops it and
        // clicks. After 0.5 the long click has already happened, and the release does nothing.
        if (!hold->IsRunning()) return;
        hold->Kill();
        click();
      });
}

// The sound is for turning on only, while the callback hears both ways. The callback must not be
// empty, as it is called unchecked.
void BindToggle(const SceneObject& toggle, std::function<void(bool)> callback, bool playAudioEffect) {
  toggle.Watch("checked", [toggle, callback = std::move(callback), playAudioEffect] {
    const bool isOn = toggle.Get("checked").toBool();
    if (isOn && playAudioEffect) PlayClick();
    callback(isOn);
  });
}

void BindToggle(const SceneObject& toggle, std::function<void()> callback, bool playAudioEffect) {
  const auto whenOn = [callback = std::move(callback)](bool isOn) {
    if (isOn) callback();
  };
  // `whenOn` takes a bool, which selects the overload above and not this one again.
  BindToggle(toggle, whenOn, playAudioEffect);
}

Task<> WaitForClick(const SceneObject& button, bool playAudioEffect) {
  const CompletionSource<> click;
  // Bound as soon as this is called, not when the task is awaited.
  BindButton(button, [click] { click.SetResult(); }, playAudioEffect);
  return click.Wait();
}

void BindAnswer(const SceneObject& button, std::function<void()> callback, bool playAudioEffect) {
  button.RemoveListeners(Click).On(
      Click, [answer = WithClickSound(std::move(callback), playAudioEffect)](const PointerEvent& event) {
        // The sound is part of `answer`, so an ignored second click is silent too.
        if (!event.isDoubleClick) answer();
      });
}

Task<> WaitForAnswer(const SceneObject& button, bool playAudioEffect) {
  const CompletionSource<> click;
  BindAnswer(button, [click] { click.SetResult(); }, playAudioEffect);
  return click.Wait();
}

// The mark is not enough for a button in a window: UIManager::Escape passes over one that does not
// listen for Click.
SceneObject MarkWayOut(const SceneObject& button) {
  if (QQuickItem* item = button.Item()) PointerArea::Of(*item).SetWayOut();
  return button;
}

void BindWayOut(const SceneObject& button, std::function<void()> callback, bool playAudioEffect) {
  BindButton(MarkWayOut(button), std::move(callback), playAudioEffect);
}

void ResetChildPositions(const SceneObject& parent, bool recursive) {
  for (const SceneObject& child : parent.Children()) {
    // A child's position is relative to its parent, so the canvas's origin is converted first. The
    // child moves before its own children do, because its move changes where that origin lies for
    // them.
    child.SetPosition(child.Parent().FromCanvas({}));
    if (recursive) ResetChildPositions(child, true);
  }
}

int CloserEdge(const SceneObject& object) {
  // Measured on the stage's height, which may exceed 1080. At 1080, a centre at 540 gives 1 and
  // one at 539 gives -1.
  return object.CanvasRect().center().y() >= Stage::Instance().Height() / 2 ? 1 : -1;
}

}  // namespace kalvor::UIExtension
