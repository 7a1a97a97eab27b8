#pragma once

#include <functional>

#include "engine/core/task.hpp"
#include "engine/scene/scene_object.hpp"

namespace kalvor::UIExtension {

// Makes `callback` the one thing a click does, after the click sound. Any item can be bound.
void BindButton(const SceneObject& button, std::function<void()> callback, bool playAudioEffect = true);

// A press that is held for `longClickTime` seconds is a long click there and then; a shorter one is a click.
void BindButton(const SceneObject& button, std::function<void()> clickCallback, std::function<void()> longClickCallback,
                double longClickTime, bool playAudioEffect = true);

// For anything with a `checked` property, whoever changes it. The second form hears only of its turning on.
void BindToggle(const SceneObject& toggle, std::function<void(bool)> callback, bool playAudioEffect = true);
void BindToggle(const SceneObject& toggle, std::function<void()> callback, bool playAudioEffect = true);

// Binds the button to its next click. Cancelled if the button is destroyed first.
Task<> WaitForClick(const SceneObject& button, bool playAudioEffect = true);

// The same for the buttons that answer a question. The second click of a double click is no answer: the first may
// have opened the question beneath the pointer, or answered the one before it.
void BindAnswer(const SceneObject& button, std::function<void()> callback, bool playAudioEffect = true);
Task<> WaitForAnswer(const SceneObject& button, bool playAudioEffect = true);

// Escape presses the way out of the front window. The window marks it where it binds it: a close, back or cancel
// button, the veil that closes, or the answer that declines. The second form marks and binds at once.
SceneObject MarkWayOut(const SceneObject& button);
void BindWayOut(const SceneObject& button, std::function<void()> callback, bool playAudioEffect = true);

// Moves the children, or all descendants, to the canvas's origin.
void ResetChildPositions(const SceneObject& parent, bool recursive = false);

// 1 when the object is at least as near the bottom of the screen as the top, else -1.
int CloserEdge(const SceneObject& object);

}  // namespace kalvor::UIExtension
