#pragma once

#include "ui/battle/board_window.hpp"

namespace kalvor {

// The board editor of the layered battle mode and the grid prototype. Its layout is kLayout.
class DantianUI : public BoardWindow {
 public:
  static constexpr std::string_view kTypeName = "DantianUI";
  static constexpr std::string_view kLayout = "DantianPanel";

  // Null when the window cannot be shown.
  static DantianUI* Open(MapPlayerPtr mapPlayer);

  void Show(MapPlayerPtr mapPlayer);
  void Refresh() override;

  // Offers the start button in place of the back button, and closes once it is pressed.
  Task<> WaitForClickStartBattle();
  // Shows the button that wins a battle of the layered mode outright.
  void BindTestBattle(std::function<void()> battleWin);

 protected:
  void OnSpawn() override;

 private:
  void RefreshSkillsUI();
  void RefreshBesideBoard();
  void RefreshEquipment() const;
};

}  // namespace kalvor
