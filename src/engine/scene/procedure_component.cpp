/*
 * Creates procedures from registered factories by type name, hands them to the procedure manager
 * and starts the entrance. A name that cannot be created, or an entrance missing from the list, is
 * logged and stops the start-up before the manager is touched.
 */
#include "engine/scene/procedure_component.hpp"

#include <map>

#include "engine/core/game_clock.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("ProcedureComponent");

struct ProcedureTypes {
  std::map<std::string, ProcedureComponent::Factory> factories;
};

std::shared_ptr<ProcedureBase> CreateProcedure(const std::string& typeName) {
  const auto& factories = ProcessSlot<ProcedureTypes>::Get().factories;
  const auto factory = factories.find(typeName);
  if (factory == factories.end()) {
    kLogger.Error("Can not find procedure type '{0}'.", typeName);
    return nullptr;
  }
  auto procedure = factory->second();
  if (!procedure) kLogger.Error("Can not create procedure instance '{0}'.", typeName);
  return procedure;
}

}  // namespace

// Registering a name again replaces its factory.
void ProcedureComponent::RegisterProcedure(std::string typeName, Factory factory) {
  ProcessSlot<ProcedureTypes>::Get().factories[std::move(typeName)] = std::move(factory);
}

void ProcedureComponent::Start() {
  RunAsync([this] { return StartUp(); });
}

Task<> ProcedureComponent::StartUp() {
  std::vector<std::shared_ptr<ProcedureBase>> procedures;
  const ProcedureBase* entrance = nullptr;
  for (const std::string& typeName : availableTypeNames_) {
    if (!procedures.emplace_back(CreateProcedure(typeName))) co_return;
    // The pointer stays good across the wait below, since `procedures` shares ownership and lives
    // in the coroutine's frame.
    if (typeName == entranceTypeName_) entrance = procedures.back().get();
  }
  if (!entrance) co_return kLogger.Error("Entrance procedure is invalid.");

  ProcedureManager::Instance().Initialize(&FsmManager::Instance(), procedures);
  co_await EndOfFrame();
  // The dereferenced object gives its actual class, by which the manager is asked to start it.
  ProcedureManager::Instance().StartProcedure(typeid(*entrance));
}

}  // namespace kalvor
