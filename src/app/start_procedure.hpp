#pragma once

#include <optional>

#include "data/game_event_id.hpp"
#include "engine/core/procedure.hpp"
#include "engine/core/task.hpp"
#include "engine/core/trackable.hpp"

namespace kalvor {

class ISetupWindows;

// The title, the set-up of a new run and the loading of a saved one. Listeners only note a request; the next update
// acts on it, so that nothing starts inside the sender's call.
class StartProcedure : public ProcedureBase, public Trackable {
 public:
  static constexpr char kTypeName[] = "Kalvor.StartProcedure";
  static constexpr char kScene[] = "Start";

  explicit StartProcedure(std::shared_ptr<ISetupWindows> setupWindows) : setupWindows_(std::move(setupWindows)) {}

 private:
  void OnInit(ProcedureOwner& owner) override;
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;
  void OnDestroy(ProcedureOwner& owner) override;

  void OnStartNewGame(const StartNewGameMessage&) { isStartNewGame_ = true; }
  void OnLoadGame(const LoadGameMessage& message) { loadGameMessage_ = message; }

  Task<> StartNewGame(ProcedureOwner& owner);
  void LoadGame(ProcedureOwner& owner, int slot);
  static void EnterRun(ProcedureOwner& owner, bool isNewGame);

  std::shared_ptr<ISetupWindows> setupWindows_;
  bool isStartNewGame_ = false;
  std::optional<LoadGameMessage> loadGameMessage_;
};

}  // namespace kalvor
