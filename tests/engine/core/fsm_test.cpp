/*
 * Drives state machines through the procedure manager and directly, and compares the calls their
 * states receive with an expected order. Phase logs its callbacks. Data put on the machine under
 * "next" or "quit" tells its update to change state or to destroy the machine.
 */
#include <gmock/gmock.h>

#include "engine/core/procedure.hpp"
#include "support/fresh_process.hpp"

namespace kalvor {

// Stands outside the unnamed namespace, so its type name reads kalvor::Phase<N>, as the expected
// messages spell it.
template <int N>
struct Phase : ProcedureBase {
  void OnInit(ProcedureOwner&) override { LogUtils::Log("init{0}", N); }
  void OnEnter(ProcedureOwner&) override { LogUtils::Log("enter{0}", N); }
  void OnUpdate(ProcedureOwner& fsm, float, float) override {
    // The update goes on after this call, so the machine and this state must stay usable until it
    // returns.
    if (fsm.HasData("quit")) FsmManager::Instance().DestroyFsm(fsm);
    if (fsm.RemoveData("next")) ChangeState<Phase<2>>(fsm);
    // Reads the member, not N, so this line touches the state object itself.
    LogUtils::Log("update{0}", number);
  }
  void OnLeave(ProcedureOwner&, bool isShutdown) override { LogUtils::Log("leave{0} {1}", N, isShutdown); }
  void OnDestroy(ProcedureOwner&) override { LogUtils::Log("destroy{0}", N); }

  int number = N;
};

namespace {

auto Raises(const char* text) { return testing::ThrowsMessage<std::logic_error>(testing::StrEq(text)); }

struct FsmTest : FreshProcessTest {
  ProcedureOwner& Initialize() {
    procedures.Initialize(&machines, {std::make_shared<Phase<1>>(), std::make_shared<Phase<2>>()});
    return *machines.GetFsm<IProcedureManager>();
  }
  std::string Calls() const { return Join(log.Lines(), ","); }

  FsmManager& machines = FsmManager::Instance();
  ProcedureManager& procedures = ProcedureManager::Instance();
};

TEST_F(FsmTest, ProceduresLiveFromInitToShutdown) {
  ProcedureOwner& fsm = Initialize();
  // No state has started yet, so this update calls nothing.
  EngineCore::Instance().Update();
  procedures.StartProcedure<Phase<1>>();
  fsm.SetData("next", true);
  EXPECT_TRUE(fsm.GetData<bool>("next"));
  EngineCore::Instance().Update();
  EngineCore::Instance().Update();
  EXPECT_EQ(procedures.CurrentProcedure(), procedures.GetProcedure<Phase<2>>());
  EngineCore::Instance().Shutdown();
  // update1 comes after enter2 because the old state finishes its own update after changing state.
  EXPECT_EQ(Calls(), "init1,init2,enter1,leave1 False,enter2,update1,update2,leave2 True,destroy1,destroy2");
  EXPECT_TRUE(fsm.IsDestroyed());
}

TEST_F(FsmTest, MisuseRaisesAndLeavesTheCurrentState) {
  EXPECT_THAT([&] { procedures.CurrentProcedure(); }, Raises("You must initialize procedure first."));
  ProcedureOwner& fsm = Initialize();
  EXPECT_THAT([&] { Initialize(); }, Raises("Already exist FSM 'kalvor::ProcedureManager'."));
  EXPECT_THAT([&] { fsm.ChangeState<Phase<1>>(); }, Raises("Current state is invalid."));
  fsm.Start<Phase<1>>();
  EXPECT_THAT([&] { fsm.Start<Phase<2>>(); }, Raises("FSM is running, can not start again."));
  EXPECT_THAT([&] { fsm.ChangeState<Phase<3>>(); },
              Raises("FSM 'kalvor::ProcedureManager' can not change state to 'kalvor::Phase<3>' which is not exist."));
  EXPECT_THAT([&] { fsm.HasData(""); }, Raises("Data name is invalid."));
  // Missing data acts as an empty any, so the cast to bool throws.
  EXPECT_THROW(fsm.GetData<bool>("unset"), std::bad_any_cast);
  EXPECT_EQ(Calls(), "init1,init2,enter1");

  const auto twin = std::make_shared<Phase<1>>();
  EXPECT_THAT(([&] { machines.CreateFsm<IProcedureManager>("b", &procedures, {twin, twin}); }),
              Raises("FSM 'kalvor::ProcedureManager.b' state 'kalvor::Phase<1>' is already exist."));
  EXPECT_EQ(machines.Count(), 1);
}

TEST_F(FsmTest, AStateMayDestroyItsOwnMachineWithoutDisturbingTheOthers) {
  ProcedureOwner& fsm = Initialize();
  fsm.Start<Phase<1>>();
  fsm.SetData("quit", 1);
  machines.CreateFsm<IProcedureManager>("other", &procedures, {std::make_shared<Phase<3>>()}).Start<Phase<3>>();
  log.Clear();
  EngineCore::Instance().Update();
  // The machine "other" still gets its update in the pass in which the first one goes.
  EXPECT_EQ(Calls(), "leave1 True,destroy1,destroy2,update1,update3");
}

}  // namespace
}  // namespace kalvor
