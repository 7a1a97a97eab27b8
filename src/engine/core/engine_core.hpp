#pragma once

#include <vector>

#include "engine/core/singleton.hpp"

namespace kalvor {

// Something that EngineCore drives every frame.
class ILogicSys {
 public:
  virtual ~ILogicSys() = default;

  virtual bool OnInit() { return true; }
  virtual void OnDestroy() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
};

template <class T>
class BaseLogicSys : public ILogicSys {
 public:
  static T& Instance() { return ProcessSlot<T>::Get(); }
  static bool HasInstance() { return ProcessSlot<T>::Find() != nullptr; }
};

// The per-frame driver of plain objects. The frame loop calls Update and then LateUpdate once a
// frame, and Shutdown when the game quits.
class EngineCore : public LazySingleton<EngineCore> {
 public:
  // False when the system is there already or its OnInit fails.
  bool AddLogicSys(ILogicSys& system);
  bool ContainLogicSys(const ILogicSys& system) const;
  void RemoveLogicSys(ILogicSys& system);

  // The frame loop keeps to it; 0 leaves the pace to the screen.
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  int TargetFrameRate() const { return targetFrameRate_; }

  void Update();
  void LateUpdate();
  void OnPause();
  void OnResume();
  void Shutdown();

 private:
  std::vector<ILogicSys*> systems_;
  bool started_ = false;
  int targetFrameRate_ = 0;
};

class BaseBehaviourSingleton {
 public:
  BaseBehaviourSingleton() = default;
  BaseBehaviourSingleton(const BaseBehaviourSingleton&) = delete;
  BaseBehaviourSingleton& operator=(const BaseBehaviourSingleton&) = delete;
  virtual ~BaseBehaviourSingleton() = default;

  virtual void Active() {}
  virtual void Awake() {}
  virtual bool IsHaveLateUpdate() { return false; }
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void Destroy() {}
  virtual void OnPause() {}
  virtual void OnResume() {}

  bool IsStart = false;
};

// Starts each registered singleton at the next frame and updates it from then on.
class BehaviourSingleSystem : public BaseLogicSys<BehaviourSingleSystem> {
 public:
  // Makes sure that EngineCore drives this system.
  bool CheckInstance();
  void RegSingleton(BaseBehaviourSingleton& singleton);
  void UnRegSingleton(BaseBehaviourSingleton* singleton);

  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  void OnPause() override;
  void OnResume() override;

 private:
  void StartNewcomers();

  std::vector<BaseBehaviourSingleton*> all_;
  std::vector<BaseBehaviourSingleton*> unstarted_;
  std::vector<BaseBehaviourSingleton*> updated_;
  std::vector<BaseBehaviourSingleton*> lateUpdated_;
};

// A singleton with frame calls: awake on first use, started at the next frame.
template <class T>
class BehaviourSingleton : public BaseBehaviourSingleton {
 public:
  static T& Instance() {
    if (T* instance = ProcessSlot<T>::Find()) return *instance;
    T& instance = ProcessSlot<T>::Create();
    BehaviourSingleSystem::Instance().CheckInstance();
    instance.Awake();
    BehaviourSingleSystem::Instance().RegSingleton(instance);
    return instance;
  }
};

}  // namespace kalvor
