#pragma once

#include <QObject>
#include <functional>

#include "engine/core/scope_exit.hpp"
#include "engine/core/task.hpp"
#include "engine/core/trackable.hpp"
#include "engine/scene/scene_object.hpp"

namespace kalvor {

// Behaviour attached to a scene object, which owns it. Once destroyed it can still be read to the end of that frame;
// to remember one for longer, hold a QPointer.
class Component : public QObject, public Trackable {
 public:
  const SceneObject& Object() const { return object_; }
  // A part of the object's layout by `objectName`; a missing one is logged as an error.
  SceneObject Part(std::string_view path) const { return object_[path]; }

  bool IsDestroyed() const { return destroyed_; }
  // Destroys the component and leaves its object.
  void Remove();

  // Starts a task that ends with this component, such as a button's: `RunAsync([this] { return Buy(); })`.
  template <class Start>
  void RunAsync(Start&& start) {
    tasks_.Run(std::forward<Start>(start)).Forget();
  }

  // For a member coroutine that somebody else started: waits for `task`, but if this component goes first, both
  // are cancelled. So the code after the wait may use the component, and so may `task`.
  template <class T>
  Task<T> WhileAlive(Task<T> task) {
    return tasks_.Run([&] { return Relay(std::move(task)); });
  }

  // The game clock's waits, made WhileAlive. Inside a component they hide the free functions on purpose.
  Task<> Delay(double seconds);
  Task<> Delay(int) = delete;
  Task<> NextFrame();
  Task<> WaitUntil(std::function<bool()> condition);

 protected:
  // At once, when it is attached.
  virtual void Awake() {}
  // These three only while the object is active; Start comes before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

 private:
  friend class Stage;

  template <class T>
  static Task<T> Relay(Task<T> task) {
    const ScopeExit endTask([&] { task.Cancel(); });
    co_return co_await task;
  }
  Task<> WaitOnClock(Task<> wait);

  SceneObject object_;
  TaskGroup tasks_;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace kalvor
