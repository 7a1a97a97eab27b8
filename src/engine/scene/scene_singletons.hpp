#pragma once

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {

// The oldest living component of that class anywhere on the stage, or null.
template <class T>
T* FindComponent() {
  for (Component* component : Stage::Instance().Components())
    if (auto* wanted = dynamic_cast<T*>(component); wanted && !component->IsDestroyed()) return wanted;
  return nullptr;
}

// What lies under the persistent root by that name, or nothing.
inline SceneObject GetSceneObject(std::string_view name) { return Stage::Instance().PersistentRoot().Find(name); }

// A component of which there is one, made on first use unless a scene brought it. Its object takes the name
// T::kTypeName and moves under the persistent root; a second one destroys its own object and never loads.
template <class T>
class SceneObjectSingleton : public Component {
 public:
  static T& Instance() {
    if (T* instance = FindComponent<T>()) return *instance;
    return *SceneObject::Create(T::kTypeName).template AddComponent<T>();
  }
  static void Active() { Instance(); }
  static bool IsValid() { return FindComponent<T>() != nullptr; }
  static void Release() {
    if (T* instance = FindComponent<T>()) instance->Object().Destroy();
  }

 protected:
  virtual void OnLoad() {}

  void Awake() final {
    if (FindComponent<T>() != this) return Object().Destroy();
    Object().SetName(T::kTypeName).SetParent(Stage::Instance().PersistentRoot(), true);
    OnLoad();
  }
};

class SingletonMBException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A component of which a scene holds one. Nothing creates it on demand.
template <class T>
class SingletonMB : public Component {
 public:
  static T* Instance() { return FindComponent<T>(); }

 protected:
  // A silent duplicate just removes itself; any other also raises.
  explicit SingletonMB(bool isDontDestroyOnLoad = false, bool isSilent = true)
      : isDontDestroyOnLoad_(isDontDestroyOnLoad), isSilent_(isSilent) {}

  virtual void OnAwake() {}

  void Awake() final {
    if (Instance() != this) return RejectDuplicate();
    if (isDontDestroyOnLoad_) Object().SetParent(Stage::Instance().PersistentRoot(), true);
    OnAwake();
  }

 private:
  void RejectDuplicate() {
    Remove();
    if (isSilent_) return;
    throw SingletonMBException(
        Format("[{0}] Something went really wrong, there is more than one Singleton: \"{0}\". Objects: {1}, {2}, ",
               TypeName(typeid(T)), Instance()->Object().Name(), Object().Name()));
  }

  bool isDontDestroyOnLoad_;
  bool isSilent_;
};

}  // namespace kalvor
