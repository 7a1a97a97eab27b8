/*
 * Checks how singletons are made and released, and how EngineCore passes a frame on to behaviours
 * and logic systems. Most helper types write their calls to the log, which the tests compare with
 * the expected order. A behaviour comes into being at its first Instance call and starts in the
 * next frame.
 */
#include "engine/core/engine_core.hpp"

#include <gmock/gmock.h>

#include "support/fresh_process.hpp"

namespace kalvor {
namespace {

using EngineCoreTest = FreshProcessTest;

struct Reentrant : LazySingleton<Reentrant> {
  // Instance must return this same object while Init still runs; otherwise the call would recurse
  // without end.
  void Init() override { ++Instance().inits; }
  int inits = 0;
};

template <int N>
struct Retained : TSingleton<Retained<N>> {
  void Release() override {
    LogUtils::Log(ToText(N));
    TSingleton<Retained>::Release();
  }
};

template <char Name, bool Late = false>
struct Behaviour : BehaviourSingleton<Behaviour<Name, Late>> {
  void Note(const char* call) { LogUtils::Log(Name + std::string(call)); }
  bool IsHaveLateUpdate() override { return Late; }
  void Start() override {
    Note(" start");
    if (onStart) onStart();
  }
  void Update() override {
    Note(" update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { Note(" late"); }
  void Destroy() override { Note(" destroy"); }

  std::function<void()> onStart, onUpdate;
};

void RunFrame() {
  EngineCore::Instance().Update();
  EngineCore::Instance().LateUpdate();
}

TEST_F(EngineCoreTest, ASingletonMayAskForItselfWhileItInitialisesAndIsNewAfterAReset) {
  EXPECT_EQ(Reentrant::Instance().inits++, 1);
  EXPECT_EQ(Reentrant::Instance().inits, 2);
  ResetProcessState();
  EXPECT_EQ(Reentrant::Instance().inits, 1);
}

TEST_F(EngineCoreTest, ReleasingEverythingReachesEachRetainedSingletonOnceInOrder) {
  // Instance has already retained the object, as 2 and 3 show, so this explicit Retain must not
  // lead to a second release.
  SingletonManager::Retain(Retained<1>::Instance());
  Retained<2>::Instance();
  Retained<3>::Instance();
  SingletonManager::Release();
  EXPECT_THAT(log.Lines(), testing::ElementsAre("1", "2", "3"));
  EXPECT_FALSE(Retained<2>::IsValid());
}

TEST_F(EngineCoreTest, BehavioursStartAtTheNextFrameEvenThoseMadeByAStart) {
  // b is made during the start pass and still starts in it, ahead of the first update.
  Behaviour<'a'>::Instance().onStart = [] { Behaviour<'b', true>::Instance(); };
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
  RunFrame();
  RunFrame();
  EXPECT_EQ(Join(log.Lines(), ","), "a start,b start,a update,b update,b late,a update,b update,b late");
}

TEST_F(EngineCoreTest, ABehaviourRemovedDuringAPassIsSkipped) {
  // Both removals call Destroy at once, while the pass is still running; b then gets no update and
  // c keeps its turn.
  Behaviour<'a'>::Instance().onUpdate = [] {
    BehaviourSingleSystem::Instance().UnRegSingleton(&Behaviour<'a'>::Instance());
    BehaviourSingleSystem::Instance().UnRegSingleton(&Behaviour<'b'>::Instance());
  };
  Behaviour<'b'>::Instance();
  Behaviour<'c'>::Instance();
  RunFrame();
  EXPECT_EQ(Join(log.Lines(), ","), "a start,b start,c start,a update,a destroy,b destroy,c update");
}

TEST_F(EngineCoreTest, ASystemIsAddedOnceAndSkippedOnceRemoved) {
  struct System : ILogicSys {
    void OnUpdate() override {
      ++updates;
      if (victim) EngineCore::Instance().RemoveLogicSys(*victim);
    }
    System* victim = nullptr;
    int updates = 0;
  } first, second;
  // first removes second during the pass, before second's turn comes.
  first.victim = &second;
  EXPECT_TRUE(EngineCore::Instance().AddLogicSys(first));
  EXPECT_FALSE(EngineCore::Instance().AddLogicSys(first));
  EXPECT_TRUE(EngineCore::Instance().AddLogicSys(second));
  RunFrame();
  EXPECT_EQ(first.updates, 1);
  EXPECT_EQ(second.updates, 0);
}

}  // namespace
}  // namespace kalvor
