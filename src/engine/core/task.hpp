// Coroutines on the main thread.
//
// A task starts when it is called and runs to its first unfinished wait. Dropping the Task lets it run on by itself; a
// failure that nobody awaits is logged.
//
// Cancellation is not an exception. A cancelled task is destroyed where it waits, innermost first, and so is whoever
// awaits it: destructors run, `catch` blocks and the statements after the wait do not. Put clean-up in a ScopeExit.
#pragma once

#include <cassert>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/task_detail.hpp"

namespace kalvor {

template <class T = void>
class [[nodiscard]] Task : public detail::TaskBase {
 public:
  using promise_type = detail::Promise<T>;

  // A finished task, for functions with nothing to wait for: `return {};` or `return Task<bool>(true);`.
  Task()
    requires std::is_void_v<T>
  = default;
  explicit Task(detail::Stored<T> value) : value_(std::move(value)) {}

  // The result of a finished task; rethrows its failure.
  T Result() {
    assert(IsDone());
    RethrowFailure();
    if constexpr (!std::is_void_v<T>) return std::move(*value_);
  }

  // Says that nobody will await this task.
  void Forget() { Release(); }

  auto operator co_await() noexcept {
    struct Awaiter {
      Task& task;
      bool await_ready() const noexcept { return task.IsDone() && !detail::CallerIsCancelled(); }
      void await_suspend(detail::AnyPromise waiter) noexcept { waiter.promise.WaitFor(task); }
      T await_resume() { return task.Result(); }
    };
    return Awaiter{*this};
  }

 private:
  friend promise_type;
  friend detail::ResultSlot<T>;
  explicit Task(promise_type& promise) : TaskBase(promise) {}

  std::optional<detail::Stored<T>> value_;
};

// Tasks that end together. A task belongs to the group of the code that called it, however deep the call.
class TaskGroup {
 public:
  TaskGroup() = default;
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;
  ~TaskGroup() { Cancel(); }

  // Calls `start` inside the group: `tasks.Run([&] { return GameLoop(); }).Forget()`.
  // `start` is an ordinary function that calls a coroutine; it must not be one itself.
  template <class Start>
  decltype(auto) Run(Start&& start) {
    if (!state_) state_ = detail::GroupRef::New();
    const detail::GroupScope scope(state_);
    return std::forward<Start>(start)();
  }

  // Ends every waiting task of the group now. One that is running goes on to its next `co_await` and ends there, and
  // no task that it calls meanwhile starts. The group can be used again at once.
  void Cancel();

 private:
  detail::GroupRef state_;
};

// Calls `start` outside any group, for work that must outlive its caller, like the title that follows a game over.
template <class Start>
decltype(auto) RunUngrouped(Start&& start) {
  const detail::GroupScope scope({});
  return std::forward<Start>(start)();
}

// A result that arrives later, such as a window's answer. Copies share it, and the first outcome stands. Waiters
// resume inside the call that sets it. When the last copy goes without an outcome, they are cancelled.
template <class T = void>
class CompletionSource {
 public:
  // Each returns false when there was an outcome already.
  bool SetResult(detail::Stored<T> value) const {
    return Settle([&](State& state) { state.value = std::move(value); });
  }
  bool SetResult() const
    requires std::is_void_v<T>
  {
    return SetResult({});
  }
  bool SetException(std::exception_ptr failure) const {
    return Settle([&](State& state) { state.failure = std::move(failure); });
  }
  bool Cancel() const {
    return Settle([](State&) {});
  }

  bool IsPending() const { return !owner_->state->settled; }
  Task<T> Wait() const { return WaitOn(owner_->state); }

 private:
  struct State {
    bool settled = false;
    std::optional<detail::Stored<T>> value;
    std::exception_ptr failure;
    detail::WaitList waiters;
  };
  struct Owner {
    std::shared_ptr<State> state = std::make_shared<State>();
    ~Owner() { state->waiters.CancelAll(); }
  };

  template <class Write>
  bool Settle(Write write) const {
    // A waiter may destroy the object that holds this source.
    const std::shared_ptr<State> state = owner_->state;
    if (std::exchange(state->settled, true)) return false;
    write(*state);
    state->waiters.ResumeAll();
    return true;
  }

  static Task<T> WaitOn(std::shared_ptr<State> state) {
    if (!state->settled) co_await state->waiters;
    if (state->failure) std::rethrow_exception(state->failure);
    if (!state->value) co_await detail::CancelSelf{};
    if constexpr (!std::is_void_v<T>) co_return *state->value;
  }

  std::shared_ptr<Owner> owner_ = std::make_shared<Owner>();
};

// Finishes when all have; the first failure in the list's order is raised after that.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... More>
Task<> WhenAll(Task<> first, More... more) {
  std::vector<Task<>> tasks;
  tasks.push_back(std::move(first));
  (tasks.push_back(std::move(more)), ...);
  return WhenAll(std::move(tasks));
}

// Ends the calling task, and those that await it, as a cancellation does.
Task<> CancelCurrentTask();

// Ends every waiting task of the process.
void CancelAllTasks();

}  // namespace kalvor
