/*
 * Finds machines by owner type and name in one list, steps them, and takes a machine off that list
 * before shutting it down, whether one goes or all.
 */
#include "engine/core/fsm_manager.hpp"

#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"

namespace kalvor {

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
  return Transform(machines_, [](const auto& machine) { return machine.get(); });
}

FsmBase* FsmManager::GetFsm(std::type_index ownerType, const std::string& name) const {
  for (const auto& machine : machines_) {
    if (machine->OwnerType() == ownerType && machine->Name() == name) return machine.get();
  }
  return nullptr;
}

bool FsmManager::DestroyFsm(std::type_index ownerType, const std::string& name) {
  FsmBase* found = GetFsm(ownerType, name);
  if (!found) return false;
  // Holds a reference of its own, since the erase may drop the last one and Shutdown still has to
  // run on the object.
  const auto machine = found->shared_from_this();
  std::erase(machines_, machine);
  machine->Shutdown();
  return true;
}

void FsmManager::CheckUnused(const TypeNamePair& key) const {
  if (HasFsm(key.Type, key.Name)) {
    throw std::logic_error(Format("Already exist FSM '{0}'.", key.ToString()));
  }
}

void FsmManager::Update() {
  // A copy: states may create and destroy machines. They keep their own time, hence the zeros.
  for (const auto& machine : std::vector(machines_)) {
    // A machine destroyed earlier in this pass is still in the copy and is skipped here; one
    // created now waits for the next Update.
    if (!machine->IsDestroyed()) machine->Update(0, 0);
  }
}

void FsmManager::Destroy() {
  for (const auto& machine : std::exchange(machines_, {})) machine->Shutdown();
}

}  // namespace kalvor
