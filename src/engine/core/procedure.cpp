/*
 * Runs the procedures as the states of one machine, which it asks the FsmManager to create, look
 * up and destroy. No pointer to the machine is kept: queries go through Machine(), which finds it
 * again and raises if there is none.
 */
#include "engine/core/procedure.hpp"

namespace kalvor {

void ProcedureManager::Initialize(FsmManager* fsmManager,
                                  const std::vector<std::shared_ptr<ProcedureBase>>& procedures) {
  if (!fsmManager) throw std::logic_error("FSM manager is invalid.");
  fsmManager_ = fsmManager;
  fsmManager->CreateFsm(this, FsmStates<IProcedureManager>(procedures.begin(), procedures.end()));
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
  return static_cast<ProcedureBase*>(Machine().CurrentState());
}

bool ProcedureManager::HasProcedure(std::type_index procedureType) const { return Machine().HasState(procedureType); }

ProcedureBase* ProcedureManager::GetProcedure(std::type_index procedureType) const {
  return static_cast<ProcedureBase*>(Machine().GetState(procedureType));
}

void ProcedureManager::Destroy() {
  // The pointer is cleared before the machine goes, so a second Destroy, even one made during the
  // teardown, does nothing.
  if (fsmManager_) std::exchange(fsmManager_, nullptr)->DestroyFsm<IProcedureManager>();
}

ProcedureOwner& ProcedureManager::Machine() const {
  ProcedureOwner* machine = fsmManager_ ? fsmManager_->GetFsm<IProcedureManager>() : nullptr;
  if (!machine) throw std::logic_error("You must initialize procedure first.");
  return *machine;
}

}  // namespace kalvor
