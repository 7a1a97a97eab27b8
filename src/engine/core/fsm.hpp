#pragma once

#include <any>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/memory_pool.hpp"

namespace kalvor {

// What tells one state machine from another: its owner's type and its own name.
struct TypeNamePair {
  std::type_index Type;
  std::string Name;

  bool operator==(const TypeNamePair&) const = default;
  std::string ToString() const;
};

class FsmBase;

// A state as its machine sees it, whatever the owner's type. States derive from FsmState<T>.
class FsmStateBase {
 public:
  virtual ~FsmStateBase() = default;

 private:
  friend class FsmBase;

  virtual void NotifyInit(FsmBase& fsm) = 0;
  virtual void NotifyEnter(FsmBase& fsm) = 0;
  virtual void NotifyUpdate(FsmBase& fsm, float elapseSeconds, float realElapseSeconds) = 0;
  virtual void NotifyLeave(FsmBase& fsm, bool isShutdown) = 0;
  virtual void NotifyDestroy(FsmBase& fsm) = 0;
};

// A machine with one state object for each state class and a small store of named data. Misuse
// raises std::logic_error.
class FsmBase : public IMemory, public std::enable_shared_from_this<FsmBase> {
 public:
  virtual std::type_index OwnerType() const = 0;
  const std::string& Name() const { return name_; }
  std::string FullName() const { return TypeNamePair{OwnerType(), name_}.ToString(); }

  int FsmStateCount() const { return static_cast<int>(states_.size()); }
  bool IsRunning() const { return current_ != nullptr; }
  bool IsDestroyed() const { return destroyed_; }
  // Empty while the machine is not running.
  std::string CurrentStateName() const;
  float CurrentStateTime() const { return currentStateTime_; }

  bool HasState(std::type_index stateType) const { return FindState(stateType) != nullptr; }
  void Start(std::type_index stateType);
  // Changing to the current state leaves it and enters it again.
  void ChangeState(std::type_index stateType);

  bool HasData(std::string_view name) const { return GetData(name) != nullptr; }
  const std::any* GetData(std::string_view name) const;
  // Raises std::bad_any_cast unless a TData is stored under the name.
  template <class TData>
  TData GetData(std::string_view name) const {
    const std::any* data = GetData(name);
    if (!data) throw std::bad_any_cast();
    return std::any_cast<TData>(*data);
  }
  template <class TData>
  void SetData(std::string_view name, TData data) {
    DataSlot(name) = std::move(data);
  }
  bool RemoveData(std::string_view name);

  void Update(float elapseSeconds, float realElapseSeconds);
  // Leaves the current state, destroys all states and returns the machine to the pools.
  void Shutdown();
  void Clear() override;

 protected:
  using States = std::vector<std::shared_ptr<FsmStateBase>>;

  void Build(std::string name, const States& states);
  std::shared_ptr<FsmStateBase> FindState(std::type_index stateType) const;
  FsmStateBase* Current() const { return current_.get(); }
  const States& AllStates() const { return states_; }

 private:
  void Enter(std::shared_ptr<FsmStateBase> state);
  std::any& DataSlot(std::string_view name);

  std::string name_;
  States states_;
  std::map<std::string, std::any, std::less<>> data_;
  std::shared_ptr<FsmStateBase> current_;
  float currentStateTime_ = 0;
  bool destroyed_ = true;
};

template <class T>
class Fsm;

// The machine as its states are handed it.
template <class T>
using IFsm = Fsm<T>;

template <class T>
class FsmState : public FsmStateBase {
 protected:
  virtual void OnInit(IFsm<T>& /*fsm*/) {}
  virtual void OnEnter(IFsm<T>& /*fsm*/) {}
  virtual void OnUpdate(IFsm<T>& /*fsm*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnLeave(IFsm<T>& /*fsm*/, bool /*isShutdown*/) {}
  virtual void OnDestroy(IFsm<T>& /*fsm*/) {}

  template <class TState>
  static void ChangeState(IFsm<T>& fsm) {
    fsm.template ChangeState<TState>();
  }
  static void ChangeState(IFsm<T>& fsm, std::type_index stateType) { fsm.ChangeState(stateType); }

 private:
  static Fsm<T>& Typed(FsmBase& fsm) { return static_cast<Fsm<T>&>(fsm); }

  void NotifyInit(FsmBase& fsm) final { OnInit(Typed(fsm)); }
  void NotifyEnter(FsmBase& fsm) final { OnEnter(Typed(fsm)); }
  void NotifyUpdate(FsmBase& fsm, float elapseSeconds, float realElapseSeconds) final {
    OnUpdate(Typed(fsm), elapseSeconds, realElapseSeconds);
  }
  void NotifyLeave(FsmBase& fsm, bool isShutdown) final { OnLeave(Typed(fsm), isShutdown); }
  void NotifyDestroy(FsmBase& fsm) final { OnDestroy(Typed(fsm)); }
};

template <class T>
using FsmStates = std::vector<std::shared_ptr<FsmState<T>>>;

// A machine whose owner is a T.
template <class T>
class Fsm final : public FsmBase {
 public:
  // Runs every state's OnInit in order; the machine is not running yet.
  static std::shared_ptr<Fsm> Create(std::string name, T* owner, const FsmStates<T>& states) {
    if (!owner) throw std::logic_error("FSM owner is invalid.");
    auto fsm = MemoryPool::Acquire<Fsm>();
    fsm->owner_ = owner;
    fsm->Build(std::move(name), States(states.begin(), states.end()));
    return fsm;
  }

  std::type_index OwnerType() const override { return typeid(T); }
  T* Owner() const { return owner_; }
  FsmState<T>* CurrentState() const { return static_cast<FsmState<T>*>(Current()); }

  using FsmBase::ChangeState;
  using FsmBase::HasState;
  using FsmBase::Start;

  template <std::derived_from<FsmState<T>> TState>
  void Start() {
    Start(typeid(TState));
  }
  template <std::derived_from<FsmState<T>> TState>
  void ChangeState() {
    ChangeState(typeid(TState));
  }
  template <std::derived_from<FsmState<T>> TState>
  bool HasState() const {
    return HasState(typeid(TState));
  }
  template <std::derived_from<FsmState<T>> TState>
  TState* GetState() const {
    return static_cast<TState*>(GetState(typeid(TState)));
  }
  FsmState<T>* GetState(std::type_index stateType) const {
    return static_cast<FsmState<T>*>(FindState(stateType).get());
  }
  std::vector<FsmState<T>*> GetAllStates() const {
    std::vector<FsmState<T>*> states;
    for (const auto& state : AllStates()) states.push_back(static_cast<FsmState<T>*>(state.get()));
    return states;
  }

  void Clear() override {
    FsmBase::Clear();
    owner_ = nullptr;
  }

 private:
  T* owner_ = nullptr;
};

}  // namespace kalvor
