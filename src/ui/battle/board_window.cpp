/*
 * Wires the buttons of a board window and passes work on the board to the workbench's editor.
 * OnSpawn has to run before Reset or Player, since both go through the workbench it creates.
 */
#include "ui/battle/board_window.hpp"

#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "ui/battle/hint_box.hpp"

namespace kalvor {

void BoardWindow::OnSpawn() {
  workbench_ = Part("workbench").AddComponent<BoardWorkbench>();
  UIExtension::BindButton(Part("clearSkillsButton"), [this] { Reset(); });
  UIExtension::BindWayOut(Part("backButton"), [this] { OnBack(); });
  UIExtension::BindButton(Part("roleDetailButton"),
                          [this] { RunAsync([this] { return UITools::ShowInfoAsync(Player().GetDescription()); }); });
}

void BoardWindow::Reset() {
  workbench_->Editor().Reset();
  Refresh();
}

void BoardWindow::RefreshUnlockEffectsUI() const {
  // The role must have an inner art equipped, as the pointer is followed unchecked.
  const XinfaInstance& xinfa = *Player().EquippedXinfa;
  Part("xinfaText").SetText(xinfa.GetAttrDesc() + xinfa.GetDefenceDesc() + InnerArtEffectsText(xinfa));
}

}  // namespace kalvor
