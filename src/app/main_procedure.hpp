#pragma once

#include "engine/core/procedure.hpp"
#include "engine/core/task.hpp"
#include "engine/core/trackable.hpp"

namespace kalvor {

// A run on the map, until something asks for the title.
class MainProcedure : public ProcedureBase, public Trackable {
 public:
  static constexpr char kTypeName[] = "Kalvor.MainProcedure";
  static constexpr char kScene[] = "TileMap";
  // The machine's data that tells a new run from a loaded one.
  static constexpr char kIsNewGame[] = "isNewGame";

  // Ends the run and clears the screen for a title.
  static void LeaveRun();

 private:
  void OnInit(ProcedureOwner& owner) override;
  void OnEnter(ProcedureOwner& owner) override;
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

  void OnReturnToMainPanel();

  TaskGroup entry_;
  bool returnToMainPanel_ = false;
};

}  // namespace kalvor
