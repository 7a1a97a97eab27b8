#pragma once

#include "engine/scene/ui_window.hpp"
#include "ui/battle/board_workbench.hpp"

namespace kalvor {

// A window that is all about one role's board: a workbench, the inner art's texts and a row of buttons.
class BoardWindow : public UIWindow {
 public:
  virtual void Refresh() = 0;
  // Takes every skill off the board.
  void Reset();

 protected:
  void OnSpawn() override;
  virtual void OnBack() { Close(); }

  BoardWorkbench& Workbench() const { return *workbench_; }
  MapPlayer& Player() const { return *workbench_->Editor().Player(); }
  void RefreshUnlockEffectsUI() const;

 private:
  BoardWorkbench* workbench_ = nullptr;
};

}  // namespace kalvor
