/*
 * Runs a state machine whose states are found by their class. Build registers and initialises the
 * states, Start enters the first, and Update and ChangeState then work on current_. Shutdown marks
 * the machine destroyed and releases it to the pool, while Clear says goodbye to the states and
 * empties it for reuse. States may call back into the machine from their own callbacks, so the
 * order of field changes and notifications matters.
 */
#include "engine/core/fsm.hpp"

#include <utility>

#include "engine/core/text.hpp"
#include "engine/core/type_name.hpp"

namespace kalvor {
namespace {

// On a reference to a polymorphic object typeid gives the class of the actual state, not
// FsmStateBase.
std::type_index ClassOf(const FsmStateBase& state) { return typeid(state); }

void CheckDataName(std::string_view name) {
  if (name.empty()) throw std::logic_error("Data name is invalid.");
}

}  // namespace

std::string TypeNamePair::ToString() const { return Name.empty() ? TypeName(Type) : TypeName(Type) + "." + Name; }

void FsmBase::Build(std::string name, const States& states) {
  if (states.empty()) throw std::logic_error("FSM states is invalid.");
  name_ = std::move(name);
  destroyed_ = false;
  for (const auto& state : states) {
    if (!state) throw std::logic_error("FSM states is invalid.");
    if (HasState(ClassOf(*state))) {
      throw std::logic_error(Format("FSM '{0}' state '{1}' is already exist.", FullName(), TypeName(ClassOf(*state))));
    }
    // Stored before its NotifyInit, so a state can find itself and the earlier ones there, but not
    // those that follow.
    states_.push_back(state);
    state->NotifyInit(*this);
  }
}

std::shared_ptr<FsmStateBase> FsmBase::FindState(std::type_index stateType) const {
  for (const auto& state : states_) {
    if (ClassOf(*state) == stateType) return state;
  }
  return nullptr;
}

std::string FsmBase::CurrentStateName() const { return current_ ? TypeName(ClassOf(*current_)) : std::string(); }

void FsmBase::Start(std::type_index stateType) {
  if (IsRunning()) throw std::logic_error("FSM is running, can not start again.");
  auto state = FindState(stateType);
  if (!state) {
    throw std::logic_error(
        Format("FSM '{0}' can not start state '{1}' which is not exist.", FullName(), TypeName(stateType)));
  }
  Enter(std::move(state));
}

void FsmBase::ChangeState(std::type_index stateType) {
  // A state may shut the machine down from its own callback, so every call holds on to its state.
  const auto leaving = current_;
  if (!leaving) throw std::logic_error("Current state is invalid.");
  // Looked up before anything is left, so an unknown target raises with the current state still in
  // place.
  auto next = FindState(stateType);
  if (!next) {
    throw std::logic_error(
        Format("FSM '{0}' can not change state to '{1}' which is not exist.", FullName(), TypeName(stateType)));
  }
  leaving->NotifyLeave(*this, false);
  // Leaving may have shut the machine down, and then no state may be entered.
  if (!destroyed_) Enter(std::move(next));
}

void FsmBase::Enter(std::shared_ptr<FsmStateBase> state) {
  // Time and current state are set before the notification, so a state that changes state again
  // while entering is left properly.
  currentStateTime_ = 0;
  current_ = state;
  state->NotifyEnter(*this);
}

void FsmBase::Update(float elapseSeconds, float realElapseSeconds) {
  const auto state = current_;
  if (!state) return;
  // Added before the call, so a state's first update of 0.5 seconds already sees a state time of
  // 0.5.
  currentStateTime_ += elapseSeconds;
  state->NotifyUpdate(*this, elapseSeconds, realElapseSeconds);
}

void FsmBase::Shutdown() {
  // The flag is set before the release, so a second call, even from a callback, does nothing. The
  // machine must be held by a shared_ptr.
  if (!std::exchange(destroyed_, true)) MemoryPool::Release(shared_from_this());
}

void FsmBase::Clear() {
  // The current state is left before any state is destroyed. Name, data and states are cleared
  // only afterwards, so both callbacks can still use them.
  if (const auto state = current_) state->NotifyLeave(*this, true);
  for (const auto& state : States(states_)) state->NotifyDestroy(*this);
  name_.clear();
  states_.clear();
  data_.clear();
  current_.reset();
  currentStateTime_ = 0;
  destroyed_ = true;
}

const std::any* FsmBase::GetData(std::string_view name) const {
  CheckDataName(name);
  const auto found = data_.find(name);
  return found == data_.end() ? nullptr : &found->second;
}

std::any& FsmBase::DataSlot(std::string_view name) {
  CheckDataName(name);
  // Creates an empty slot for a new name; SetData then overwrites whatever is there, even a value
  // of another type.
  return data_[std::string(name)];
}

bool FsmBase::RemoveData(std::string_view name) {
  CheckDataName(name);
  return data_.erase(std::string(name)) > 0;
}

}  // namespace kalvor
