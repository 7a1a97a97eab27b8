/*
 * Declares a component that sets up the procedure machine from a list of type names and passes
 * queries on to the one ProcedureManager. Factories have to be registered before the component
 * starts, as names are turned into procedures then.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/procedure.hpp"
#include "engine/scene/scene_singletons.hpp"

namespace kalvor {

// Builds the procedure machine on its first frame, and enters the entrance procedure at the end of that frame.
class ProcedureComponent : public SceneObjectSingleton<ProcedureComponent> {
 public:
  static constexpr std::string_view kTypeName = "ProcedureComponent";

  using Factory = std::function<std::shared_ptr<ProcedureBase>()>;
  static void RegisterProcedure(std::string typeName, Factory factory);

  ProcedureComponent() = default;
  // The names must match registered ones exactly, and the entrance must be among the available
  // names, or nothing starts.
  ProcedureComponent(std::vector<std::string> availableTypeNames, std::string entranceTypeName)
      : availableTypeNames_(std::move(availableTypeNames)), entranceTypeName_(std::move(entranceTypeName)) {}

  ProcedureBase* CurrentProcedure() const { return ProcedureManager::Instance().CurrentProcedure(); }
  float CurrentProcedureTime() const { return ProcedureManager::Instance().CurrentProcedureTime(); }
  template <class T>
  bool HasProcedure() const {
    return ProcedureManager::Instance().HasProcedure<T>();
  }
  template <class T>
  T* GetProcedure() const {
    return ProcedureManager::Instance().GetProcedure<T>();
  }

 protected:
  void Start() override;

 private:
  // A coroutine, so that it can wait for the end of the frame between setting up the machine and
  // entering the entrance.
  Task<> StartUp();

  std::vector<std::string> availableTypeNames_;
  std::string entranceTypeName_;
};

}  // namespace kalvor
