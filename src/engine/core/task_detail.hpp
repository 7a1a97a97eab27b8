// The machinery under task.hpp. A coroutine's frame frees itself when it ends; its outcome lives in the Task object.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

namespace kalvor {

template <class T>
class Task;

namespace detail {

struct Nothing {};
template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, Nothing, T>;

struct GroupState {
  int references = 0;
  bool cancelled = false;
};

// Shares a GroupState. Every task holds one, so the count is not atomic.
class GroupRef {
 public:
  GroupRef() = default;
  explicit GroupRef(GroupState* state) : state_(state) {
    if (state_) ++state_->references;
  }
  GroupRef(const GroupRef& other) : GroupRef(other.state_) {}
  GroupRef& operator=(GroupRef other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~GroupRef() {
    if (state_ && --state_->references == 0) delete state_;
  }
  static GroupRef New() { return GroupRef(new GroupState); }

  explicit operator bool() const { return state_ != nullptr; }
  GroupState* Get() const { return state_; }
  bool IsCancelled() const { return state_ && state_->cancelled; }

 private:
  GroupState* state_ = nullptr;
};

// The group of the code that is running now.
inline GroupState* currentGroup = nullptr;
inline bool CallerIsCancelled() { return currentGroup && currentGroup->cancelled; }

class GroupScope {
 public:
  explicit GroupScope(const GroupRef& group) : group_(group), outer_(std::exchange(currentGroup, group.Get())) {}
  GroupScope(const GroupScope&) = delete;
  GroupScope& operator=(const GroupScope&) = delete;
  ~GroupScope() { currentGroup = outer_; }

 private:
  GroupRef group_;
  GroupState* outer_;
};

class PromiseBase;
class TaskBase;

// A node of a circular list of tasks; a list's head is a node without a task.
struct Link {
  explicit Link(PromiseBase* owner = nullptr) : owner(owner) {}
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  bool IsAlone() const { return next == this; }
  void Append(Link& node);
  void Unlink();

  PromiseBase* owner;
  Link* previous = this;
  Link* next = this;
};

// Lets one `await_suspend` take the handle of a task of any result type.
struct AnyPromise {
  template <class P>
  AnyPromise(std::coroutine_handle<P> handle) : promise(handle.promise()) {}
  PromiseBase& promise;
};

// Tasks parked until something happens: `co_await list`.
class WaitList {
 public:
  WaitList() = default;
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;
  ~WaitList() { CancelAll(); }

  // In order of arrival. Those that arrive meanwhile stay parked.
  void ResumeAll();
  void CancelAll();

  auto operator co_await() noexcept {
    struct Awaiter : std::suspend_always {
      WaitList& list;
      void await_suspend(AnyPromise waiter) const noexcept { list.Park(waiter.promise); }
    };
    return Awaiter{{}, *this};
  }

 private:
  friend PromiseBase;
  void Park(PromiseBase& waiter);
  void Drain(void (PromiseBase::*wake)());

  Link head_;
};

void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

class PromiseBase {
 public:
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  static void* operator new(std::size_t size) { return AllocateFrame(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

  auto initial_suspend() noexcept {
    struct Awaiter : std::suspend_always {
      bool await_ready() const noexcept { return !CallerIsCancelled(); }
      void await_suspend(AnyPromise self) const noexcept { self.promise.Cancel(); }
    };
    return Awaiter{};
  }
  auto final_suspend() noexcept {
    struct Awaiter : std::suspend_always {
      PromiseBase& self;
      bool await_ready() const noexcept { return self.FinishUnawaited(); }
      void await_suspend(std::coroutine_handle<>) const noexcept { self.FinishAwaited(); }
    };
    return Awaiter{{}, *this};
  }
  void unhandled_exception() noexcept;

  void WaitFor(TaskBase& task);
  void Resume();
  void Cancel();

  // Cancels the waiting tasks of a group, or of all groups for null.
  static void CancelWaiting(const GroupState* group);

 protected:
  PromiseBase() = default;
  ~PromiseBase() = default;

  std::coroutine_handle<> handle_;
  TaskBase* task_ = nullptr;

 private:
  friend TaskBase;
  friend WaitList;
  bool FinishUnawaited() noexcept;
  void FinishAwaited() noexcept;
  void Destroy(WaitList& orphans);
  void StopWaiting();

  GroupRef group_{currentGroup};
  PromiseBase* waiter_ = nullptr;
  PromiseBase* awaited_ = nullptr;
  Link parked_{this};
  Link suspended_{this};
};

class TaskBase {
 public:
  TaskBase(TaskBase&& other) noexcept { TakeOver(other); }
  TaskBase& operator=(TaskBase&& other) noexcept {
    Release();
    TakeOver(other);
    return *this;
  }

  bool IsPending() const { return promise_ != nullptr; }
  bool IsCancelled() const { return cancelled_; }
  // It ran to its end or failed.
  bool IsDone() const { return !promise_ && !cancelled_; }

  // Ends the task where it waits, with what it has called inside its own group. No effect while one of those runs.
  void Cancel();

 protected:
  TaskBase() = default;
  explicit TaskBase(PromiseBase& promise) : promise_(&promise) { promise.task_ = this; }
  ~TaskBase() { Release(); }

  void Release() noexcept {
    if (promise_ || failure_) Abandon();
  }
  void RethrowFailure() {
    if (failure_) Rethrow();
  }

 private:
  friend PromiseBase;
  void TakeOver(TaskBase& other) noexcept;
  void Abandon() noexcept;
  [[noreturn]] void Rethrow();

  PromiseBase* promise_ = nullptr;
  std::exception_ptr failure_;
  bool cancelled_ = false;
};

inline bool PromiseBase::FinishUnawaited() noexcept {
  if (waiter_) return false;
  if (task_) task_->promise_ = nullptr;
  return true;
}

struct CancelSelf : std::suspend_always {
  void await_suspend(AnyPromise self) const noexcept { self.promise.Cancel(); }
};

template <class T>
struct ResultSlot : PromiseBase {
  void return_value(T value) {
    if (task_) static_cast<Task<T>*>(task_)->value_.emplace(std::move(value));
  }
};

template <>
struct ResultSlot<void> : PromiseBase {
  void return_void() {}
};

template <class T>
struct Promise : ResultSlot<T> {
  // Declared so that the promise is never built from the coroutine's arguments.
  Promise() {}

  Task<T> get_return_object() {
    this->handle_ = std::coroutine_handle<Promise>::from_promise(*this);
    return Task<T>(*this);
  }
};

}  // namespace detail
}  // namespace kalvor
