/*
 * Runs callbacks each frame and keeps tasks going for code that need not be a component. A single
 * RoutineHost turns its Update and LateUpdate into three phases and calls the listeners of each. A
 * listener lasts as long as its owner's lifetime token. A routine is a task in a group of its own,
 * which the host holds while the task is pending and which callers can cancel through a weak
 * handle.
 */
#include "engine/scene/main_behaviour_utility.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/scene/guarded.hpp"
#include "engine/scene/scene_singletons.hpp"

namespace kalvor::MainBehaviourUtility {
namespace {

constexpr double kFixedStep = 0.02;

enum class Phase { FixedStep, Frame, LateFrame };

class RoutineHost : public SceneObjectSingleton<RoutineHost> {
 public:
  static constexpr std::string_view kTypeName = "RoutineHost";

  struct Listener {
    Phase phase;
    std::weak_ptr<const void> owner;
    std::function<void()> call;
  };
  struct Running {
    std::shared_ptr<TaskGroup> group;
    Task<> task;
  };

  std::vector<Listener> listeners;
  std::vector<Running> routines;

 private:
  void Update() override {
    // Time left over is carried to the next frame. With nothing carried, a frame of 0.05 seconds
    // makes two steps and keeps 0.01. These steps come before the frame listeners.
    for (unsteppedTime_ += GameClock::DeltaTime(); unsteppedTime_ >= kFixedStep; unsteppedTime_ -= kFixedStep)
      Call(Phase::FixedStep);
    Call(Phase::Frame);
    // Letting go of a finished routine also makes its handle expire.
    std::erase_if(routines, [](const Running& routine) { return !routine.task.IsPending(); });
  }
  void LateUpdate() override { Call(Phase::LateFrame); }

  void Call(Phase phase) {
    std::erase_if(listeners, [](const Listener& listener) { return listener.owner.expired(); });
    // Runs over a copy, since a listener may add or remove others. One added now waits for the
    // next pass; one removed now is still called in this pass. The second expiry check covers an
    // owner that an earlier call destroyed.
    for (const Listener& listener : std::vector(listeners))
      if (listener.phase == phase && !listener.owner.expired()) Guarded(listener.call);
  }

  double unsteppedTime_ = 0;
};

void AddListener(Phase phase, const Trackable& owner, std::function<void()> listener) {
  RoutineHost::Instance().listeners.push_back({phase, owner.Lifetime(), std::move(listener)});
}

void RemoveListeners(Phase phase, const Trackable& owner) {
  std::erase_if(RoutineHost::Instance().listeners, [&](const RoutineHost::Listener& listener) {
    // Two handles to the same token mean the same owner. An expired listener locks to null and so
    // never matches a living one.
    return listener.phase == phase && listener.owner.lock() == owner.Lifetime().lock();
  });
}

}  // namespace

Routine StartRoutine(const std::function<Task<>()>& start) {
  if (!start) return {};
  const auto group = std::make_shared<TaskGroup>();
  Task<> task = group->Run(start);
  // The host's copy keeps the group alive after this function returns.
  RoutineHost::Instance().routines.push_back({group, std::move(task)});
  return group;
}

void StopRoutine(const Routine& routine) {
  // A finished routine or an empty handle locks to null, so stopping it does nothing.
  if (const auto group = routine.lock()) group->Cancel();
}

void StopAllRoutines() {
  if (!RoutineHost::IsValid()) return;
  // Cancelling may run code that starts or stops routines, so the list is emptied before the loop
  // begins.
  for (const auto& routine : std::exchange(RoutineHost::Instance().routines, {})) routine.group->Cancel();
}

void AddFrameListener(const Trackable& owner, std::function<void()> listener) {
  AddListener(Phase::Frame, owner, std::move(listener));
}

void AddFixedStepListener(const Trackable& owner, std::function<void()> listener) {
  AddListener(Phase::FixedStep, owner, std::move(listener));
}

void AddLateFrameListener(const Trackable& owner, std::function<void()> listener) {
  AddListener(Phase::LateFrame, owner, std::move(listener));
}

void RemoveFrameListener(const Trackable& owner) { RemoveListeners(Phase::Frame, owner); }
void RemoveFixedStepListener(const Trackable& owner) { RemoveListeners(Phase::FixedStep, owner); }
void RemoveLateFrameListener(const Trackable& owner) { RemoveListeners(Phase::LateFrame, owner); }

}  // namespace kalvor::MainBehaviourUtility
