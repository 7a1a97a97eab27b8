/*
 * Turns a class into its typeid and passes on to untyped lookups, so typed and untyped callers
 * share one list of machines. Machines enter that list through CreateFsm, which refuses a pair of
 * owner type and name that is already taken. The list holds shared ownership, while callers get
 * plain pointers and references that do not keep a machine alive.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_core.hpp"
#include "engine/core/fsm.hpp"

namespace kalvor {

// Owns every state machine, by owner type and name, and steps them once a frame.
class FsmManager : public BehaviourSingleton<FsmManager> {
 public:
  int Count() const { return static_cast<int>(machines_.size()); }
  std::vector<FsmBase*> GetAllFsms() const;

  FsmBase* GetFsm(std::type_index ownerType, const std::string& name = {}) const;
  bool HasFsm(std::type_index ownerType, const std::string& name = {}) const {
    return GetFsm(ownerType, name) != nullptr;
  }
  // False when there was no such machine.
  bool DestroyFsm(std::type_index ownerType, const std::string& name = {});
  // Goes by the pair and not by the address: it ends the registered machine with this owner type
  // and name.
  bool DestroyFsm(const FsmBase& fsm) { return DestroyFsm(fsm.OwnerType(), fsm.Name()); }

  template <class T>
  IFsm<T>& CreateFsm(const std::string& name, T* owner, const FsmStates<T>& states) {
    // Comes before Create, so a taken pair throws std::logic_error before a second machine is
    // built.
    CheckUnused({typeid(T), name});
    const auto fsm = Fsm<T>::Create(name, owner, states);
    machines_.push_back(fsm);
    return *fsm;
  }
  template <class T>
  IFsm<T>& CreateFsm(T* owner, const FsmStates<T>& states) {
    return CreateFsm<T>({}, owner, states);
  }
  template <class T>
  IFsm<T>* GetFsm(const std::string& name = {}) const {
    // Relies on a machine whose owner type is T being an IFsm<T>; a null result stays null through
    // the cast.
    return static_cast<IFsm<T>*>(GetFsm(typeid(T), name));
  }
  template <class T>
  bool HasFsm(const std::string& name = {}) const {
    return HasFsm(typeid(T), name);
  }
  template <class T>
  bool DestroyFsm(const std::string& name = {}) {
    return DestroyFsm(typeid(T), name);
  }

  void Update() override;
  void Destroy() override;

 private:
  void CheckUnused(const TypeNamePair& key) const;

  // In order of creation, which is also the order of Update and of shutdown.
  std::vector<std::shared_ptr<FsmBase>> machines_;
};

}  // namespace kalvor
