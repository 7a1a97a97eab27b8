#pragma once

#include "engine/scene/ui_window_base.hpp"
#include "ui/battle/board_workbench.hpp"

namespace kalvor {

// The board editor of the character panel. It also merges three equal skills whenever it finds them.
class XinfaBoardWidget : public UIWindowWidget {
 public:
  void Bind(MapPlayerPtr player);
  void Refresh();
  // Takes every skill off the board.
  void Reset();

 protected:
  void OnSpawn() override;
  void Update() override;

 private:
  void RefreshBesideBoard();
  void RefreshSkillsUI();
  void RefreshBallInfoList();
  Task<> MergeSkills();

  BoardWorkbench* workbench_ = nullptr;
  std::optional<std::vector<SkillInstancePtr>> shownSkills_;
};

}  // namespace kalvor
