#include "engine/core/task.hpp"

#include <array>
#include <new>

#include "engine/core/log.hpp"

namespace kalvor {
namespace detail {
namespace {

// A hit in battle calls dozens of coroutines, so their frames are recycled by size. The sanitizers must see every free.
#ifdef KALVOR_SANITIZE
constexpr std::size_t kSizeClasses = 0;
#else
constexpr std::size_t kSizeClasses = 64;
#endif
constexpr std::size_t kSizeStep = 64;

struct SpareFrame {
  SpareFrame* next;
};
std::array<SpareFrame*, kSizeClasses> spareFrames{};

Link& SuspendedTasks() {
  static Link head;
  return head;
}

void LogFailure(const std::exception_ptr& failure) noexcept {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Exception, error.what());
  } catch (...) {
    EngineLog::Write(LogType::Exception, "Unknown failure.");
  }
}

}  // namespace

void* AllocateFrame(std::size_t size) {
  const std::size_t sizeClass = size / kSizeStep;
  if (sizeClass >= spareFrames.size()) return ::operator new(size);
  SpareFrame*& spare = spareFrames[sizeClass];
  return spare ? std::exchange(spare, spare->next) : ::operator new((sizeClass + 1) * kSizeStep);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = size / kSizeStep;
  if (sizeClass >= spareFrames.size()) return ::operator delete(frame);
  spareFrames[sizeClass] = new (frame) SpareFrame{spareFrames[sizeClass]};
}

void Link::Append(Link& node) {
  node.previous = previous;
  node.next = this;
  previous->next = &node;
  previous = &node;
}

void Link::Unlink() {
  previous->next = next;
  next->previous = previous;
  previous = next = this;
}

void WaitList::Park(PromiseBase& waiter) {
  if (waiter.group_.IsCancelled()) return waiter.Cancel();
  head_.Append(waiter.parked_);
  SuspendedTasks().Append(waiter.suspended_);
}

void WaitList::ResumeAll() { Drain(&PromiseBase::Resume); }

void WaitList::CancelAll() { Drain(&PromiseBase::Cancel); }

void WaitList::Drain(void (PromiseBase::*wake)()) {
  if (head_.IsAlone()) return;
  // The waiters move to a head on the stack: any of them may cancel the others, park again or destroy this list.
  Link batch;
  head_.Append(batch);
  head_.Unlink();
  while (!batch.IsAlone()) (batch.next->owner->*wake)();
}

void PromiseBase::unhandled_exception() noexcept {
  if (task_) {
    task_->failure_ = std::current_exception();
  } else {
    LogFailure(std::current_exception());
  }
}

void PromiseBase::WaitFor(TaskBase& task) {
  if (group_.IsCancelled() || task.cancelled_) return Cancel();
  assert(!task.promise_->waiter_ && "a task has one waiter; share a CompletionSource instead");
  awaited_ = task.promise_;
  awaited_->waiter_ = this;
  SuspendedTasks().Append(suspended_);
}

void PromiseBase::StopWaiting() {
  parked_.Unlink();
  suspended_.Unlink();
  if (awaited_) std::exchange(awaited_, nullptr)->waiter_ = nullptr;
}

void PromiseBase::Resume() {
  if (group_.IsCancelled()) return Cancel();
  StopWaiting();
  const GroupScope scope(group_);
  handle_.resume();
}

void PromiseBase::Cancel() {
  StopWaiting();
  if (task_) task_->cancelled_ = true;
  // What the frame's destructors start, a closing window's fade for one, is not part of the cancelled work.
  const GroupScope scope({});
  WaitList orphans;
  Destroy(orphans);
  orphans.CancelAll();
}

void PromiseBase::FinishAwaited() noexcept {
  WaitList orphans;
  Destroy(orphans);
  orphans.ResumeAll();
}

// The waiter is parked in a list rather than remembered, because the frame's destructors may cancel it.
void PromiseBase::Destroy(WaitList& orphans) {
  if (task_) task_->promise_ = nullptr;
  if (waiter_) {
    waiter_->awaited_ = nullptr;
    orphans.head_.Append(waiter_->parked_);
  }
  handle_.destroy();
}

void PromiseBase::CancelWaiting(const GroupState* group) {
  const auto isAffected = [group](const PromiseBase& task) { return !group || task.group_.Get() == group; };
  // Only the innermost task of a chain is picked, also where the chain leaves the group and comes back to it. It takes
  // its callers along, and they outlive it even if it is running.
  const auto isInnermost = [&](const PromiseBase& task) {
    for (const PromiseBase* inner = task.awaited_; inner; inner = inner->awaited_) {
      if (isAffected(*inner)) return false;
    }
    return true;
  };
  Link& head = SuspendedTasks();
  for (Link* node = head.next; node != &head;) {
    if (isAffected(*node->owner) && isInnermost(*node->owner)) {
      node->owner->Cancel();
      node = head.next;
    } else {
      node = node->next;
    }
  }
}

void TaskBase::Cancel() {
  if (!promise_) return;
  PromiseBase* innermost = promise_;
  while (innermost->awaited_ && innermost->awaited_->group_.Get() == promise_->group_.Get()) {
    innermost = innermost->awaited_;
  }
  const bool isRunning = innermost->suspended_.IsAlone();
  if (!isRunning) innermost->Cancel();
}

void TaskBase::TakeOver(TaskBase& other) noexcept {
  promise_ = std::exchange(other.promise_, nullptr);
  failure_ = std::exchange(other.failure_, nullptr);
  cancelled_ = other.cancelled_;
  if (!promise_) return;
  assert(!promise_->waiter_ && "a task stays in place while it is awaited");
  promise_->task_ = this;
}

void TaskBase::Rethrow() { std::rethrow_exception(std::exchange(failure_, nullptr)); }

void TaskBase::Abandon() noexcept {
  if (failure_) LogFailure(std::exchange(failure_, nullptr));
  PromiseBase* const promise = std::exchange(promise_, nullptr);
  if (!promise) return;
  promise->task_ = nullptr;
  // The outcome has nowhere to go any more.
  if (promise->waiter_) promise->waiter_->Cancel();
}

}  // namespace detail

void TaskGroup::Cancel() {
  const detail::GroupRef state = std::exchange(state_, {});
  if (!state) return;
  state.Get()->cancelled = true;
  detail::PromiseBase::CancelWaiting(state.Get());
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstFailure;
  for (Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (firstFailure) {
        detail::LogFailure(std::current_exception());
      } else {
        firstFailure = std::current_exception();
      }
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

Task<> CancelCurrentTask() { co_await detail::CancelSelf{}; }

void CancelAllTasks() { detail::PromiseBase::CancelWaiting(nullptr); }

}  // namespace kalvor
