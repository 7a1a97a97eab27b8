#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/fsm_manager.hpp"

namespace kalvor {

class ProcedureManager;
using IProcedureManager = ProcedureManager;
using ProcedureOwner = IFsm<IProcedureManager>;

// One top-level phase of the game, such as the title or the map.
class ProcedureBase : public FsmState<IProcedureManager> {};

// Holds the machine whose states are the procedures. Everything raises until Initialize has run.
class ProcedureManager : public BehaviourSingleton<ProcedureManager> {
 public:
  // Runs every procedure's OnInit, in order.
  void Initialize(FsmManager* fsmManager, const std::vector<std::shared_ptr<ProcedureBase>>& procedures);

  ProcedureBase* CurrentProcedure() const;
  float CurrentProcedureTime() const { return Machine().CurrentStateTime(); }

  void StartProcedure(std::type_index procedureType) { Machine().Start(procedureType); }
  bool HasProcedure(std::type_index procedureType) const;
  ProcedureBase* GetProcedure(std::type_index procedureType) const;

  template <std::derived_from<ProcedureBase> T>
  void StartProcedure() {
    StartProcedure(typeid(T));
  }
  template <std::derived_from<ProcedureBase> T>
  bool HasProcedure() const {
    return HasProcedure(typeid(T));
  }
  template <std::derived_from<ProcedureBase> T>
  T* GetProcedure() const {
    return static_cast<T*>(GetProcedure(typeid(T)));
  }

  void Destroy() override;

 private:
  ProcedureOwner& Machine() const;

  FsmManager* fsmManager_ = nullptr;
};

}  // namespace kalvor
