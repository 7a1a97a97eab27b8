/*
 * Drives logic systems frame by frame, and through one of them the behaviour singletons.
 * EngineCore passes each frame call to its systems; BehaviourSingleSystem, itself such a system,
 * passes it on to its singletons. A new singleton waits in unstarted_ until the next OnUpdate
 * starts it and moves it to the update lists. The lists hold plain pointers and own nothing, so an
 * object must be removed before it dies.
 */
#include "engine/core/engine_core.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"

namespace kalvor {
namespace {

constexpr ILogger kCoreLogger = LogManager::GetLogger("EngineCore");
constexpr ILogger kSystemLogger = LogManager::GetLogger("BehaviourSingleSystem");

template <class T>
bool Holds(const std::vector<T*>& list, const T* entry) {
  // Compares addresses only and never reads the entry, so a pointer to an object already gone may
  // be asked about.
  return std::ranges::find(list, entry) != list.end();
}

// The calls may change the list: entries added meanwhile wait for the next pass, and removed ones
// are skipped.
template <class T>
void CallEach(const std::vector<T*>& list, void (T::*call)()) {
  for (T* entry : std::vector(list)) {
    if (Holds(list, entry)) (entry->*call)();
  }
}

}  // namespace

bool EngineCore::AddLogicSys(ILogicSys& system) {
  if (ContainLogicSys(system)) {
    kCoreLogger.Info("Repeat add logic system: " + TypeName(typeid(system)));
    return false;
  }
  // The system joins the list only after OnInit succeeds, so a failed one gets no frame calls and
  // may be added again.
  if (!system.OnInit()) {
    kCoreLogger.Info(" Init failed " + TypeName(typeid(system)));
    return false;
  }
  systems_.push_back(&system);
  return true;
}

bool EngineCore::ContainLogicSys(const ILogicSys& system) const { return Holds(systems_, &system); }

void EngineCore::RemoveLogicSys(ILogicSys& system) {
  // Taking it out first means that OnDestroy runs only for a system that was held, and a second
  // removal does nothing.
  if (std::erase(systems_, &system) == 0) return;
  kCoreLogger.Info("Remove logic system: " + TypeName(typeid(system)));
  system.OnDestroy();
}

void EngineCore::Update() {
  // The flag is set before the calls, so OnStart goes out once, to the systems present at the
  // first Update.
  if (!std::exchange(started_, true)) CallEach(systems_, &ILogicSys::OnStart);
  CallEach(systems_, &ILogicSys::OnUpdate);
}

void EngineCore::LateUpdate() { CallEach(systems_, &ILogicSys::OnLateUpdate); }
void EngineCore::OnPause() { CallEach(systems_, &ILogicSys::OnPause); }
void EngineCore::OnResume() { CallEach(systems_, &ILogicSys::OnResume); }

void EngineCore::Shutdown() {
  // The list must stand until the calls are done, as CallEach skips whatever is no longer in it.
  CallEach(systems_, &ILogicSys::OnDestroy);
  systems_.clear();
}

bool BehaviourSingleSystem::CheckInstance() {
  EngineCore& core = EngineCore::Instance();
  if (!core.ContainLogicSys(*this)) core.AddLogicSys(*this);
  return true;
}

void BehaviourSingleSystem::RegSingleton(BaseBehaviourSingleton& singleton) {
  if (Holds(all_, &singleton)) kSystemLogger.Fatal("m_listInst repeated");
  all_.push_back(&singleton);
  unstarted_.push_back(&singleton);
}

void BehaviourSingleSystem::UnRegSingleton(BaseBehaviourSingleton* singleton) {
  if (!singleton) {
    kSystemLogger.Error("BaseBehaviourSingleton Is Null");
    return;
  }
  if (!Holds(all_, singleton)) kSystemLogger.Fatal("m_listInst not contains inst");
  // Removal from all the lists comes before Destroy, so a pass that is under way skips the
  // singleton from here on.
  for (auto* list : {&all_, &unstarted_, &updated_, &lateUpdated_}) std::erase(*list, singleton);
  singleton->Destroy();
}

// A singleton that another one's Start registers is started in the same pass.
void BehaviourSingleSystem::StartNewcomers() {
  while (!unstarted_.empty()) {
    BaseBehaviourSingleton* singleton = unstarted_.front();
    // It leaves the queue before Start runs, because Start may register or unregister others and
    // so change the queue. If A's Start registers B, the loop finds B next and starts it too.
    unstarted_.erase(unstarted_.begin());
    if (singleton->IsStart) kSystemLogger.Fatal("inst.IsStart should be false");
    singleton->IsStart = true;
    singleton->Start();
    // Start may have unregistered the singleton itself; adding it now would leave a stray pointer
    // in the update lists.
    if (!Holds(all_, singleton)) continue;
    updated_.push_back(singleton);
    if (singleton->IsHaveLateUpdate()) lateUpdated_.push_back(singleton);
  }
}

void BehaviourSingleSystem::OnUpdate() {
  // Newcomers start first, so they get their first Update in the same frame.
  StartNewcomers();
  CallEach(updated_, &BaseBehaviourSingleton::Update);
}

void BehaviourSingleSystem::OnLateUpdate() { CallEach(lateUpdated_, &BaseBehaviourSingleton::LateUpdate); }
// Walks all_, so singletons that are still waiting for Start are destroyed too.
void BehaviourSingleSystem::OnDestroy() { CallEach(all_, &BaseBehaviourSingleton::Destroy); }
void BehaviourSingleSystem::OnPause() { CallEach(all_, &BaseBehaviourSingleton::OnPause); }
void BehaviourSingleSystem::OnResume() { CallEach(all_, &BaseBehaviourSingleton::OnResume); }

}  // namespace kalvor
