#pragma once

#include <utility>

#include "engine/core/process_state.hpp"

namespace kalvor {

// Holds the one T of the process until the process state is reset. Not a function-local static: a
// singleton may ask for itself while it initialises. Not destroyed at exit either, when what it
// refers to may be gone already.
template <class T>
class ProcessSlot {
 public:
  static T* Find() { return instance_; }

  static T& Create() {
    instance_ = new T;
    OnProcessReset(&Destroy);
    return *instance_;
  }

  static T& Get() { return instance_ ? *instance_ : Create(); }
  static void Destroy() { delete std::exchange(instance_, nullptr); }

 private:
  static inline T* instance_ = nullptr;
};

// class StoryManager : public LazySingleton<StoryManager>; made on first use, then Init runs once.
template <class T>
class LazySingleton {
 public:
  LazySingleton(const LazySingleton&) = delete;
  LazySingleton& operator=(const LazySingleton&) = delete;
  virtual ~LazySingleton() = default;

  static T& Instance() {
    if (T* instance = ProcessSlot<T>::Find()) return *instance;
    T& instance = ProcessSlot<T>::Create();
    static_cast<LazySingleton&>(instance).Init();
    return instance;
  }

  // Forgets the instance; the next use makes a new one.
  static void OnRuntimeMethodLoad() { ProcessSlot<T>::Destroy(); }

 protected:
  LazySingleton() = default;
  virtual void Init() {}
};

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void Active() = 0;
  virtual void Release() = 0;
};

// The singletons that a restart of the game releases together.
class SingletonManager {
 public:
  static void Retain(ISingleton& singleton);
  // Only takes it off the list.
  static void Release(ISingleton& singleton);
  // Releases every retained singleton once, oldest first.
  static void Release();
};

// Like LazySingleton, but retained by the SingletonManager and able to end.
template <class T>
class TSingleton : public ISingleton {
 public:
  TSingleton(const TSingleton&) = delete;
  TSingleton& operator=(const TSingleton&) = delete;
  ~TSingleton() override { SingletonManager::Release(*this); }

  static T& Instance() {
    if (T* instance = ProcessSlot<T>::Find()) return *instance;
    T& instance = ProcessSlot<T>::Create();
    static_cast<TSingleton&>(instance).Init();
    SingletonManager::Retain(instance);
    return instance;
  }
  static bool IsValid() { return ProcessSlot<T>::Find() != nullptr; }

  void Active() override {}
  // Deletes the instance: an override calls this last.
  void Release() override { ProcessSlot<T>::Destroy(); }

 protected:
  TSingleton() = default;
  virtual void Init() {}
};

}  // namespace kalvor
