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

  // What the widget last drew, to notice changes made elsewhere.
  struct Shown {
    std::vector<SkillInstancePtr> skills;
    std::vector<SkillInstancePtr> equipped;  // in any order: the list's own buttons reorder it
    XinfaInstancePtr xinfa;
    std::vector<GridPos> opened;
  };
  bool IsOutOfDate() const;

  BoardWorkbench* workbench_ = nullptr;
  std::optional<Shown> shown_;
};

}  // namespace kalvor
