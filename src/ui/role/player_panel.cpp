/*
 * Runs the character sheet in two ways: as a visit that lasts until the window is closed, and as
 * the stop before a battle that lasts until the start succeeds. Both go through Show, which hands
 * one role to the three widgets registered in OnSpawn, so the window must have spawned before.
 * Close serves both and runs the callback last.
 */
#include "ui/role/player_panel.hpp"

#include "config/records.hpp"
#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/scene/ui_manager.hpp"
#include "rules/models/battle_preparation.hpp"
#include "ui/battle/hint_box.hpp"
#include "ui/battle/xinfa_board_widget.hpp"
#include "ui/role/player_attr_info_widget.hpp"

namespace kalvor {

Task<> PlayerPanel::Visit(MapPlayerPtr role) {
  auto* panel = UIManager::Instance().ShowWindow<PlayerPanel>();
  if (!panel) co_return;
  panel->Show(std::move(role));
  co_await panel->WaitForClose();
}

void PlayerPanel::OnSpawn() {
  attrInfoWidget_ = RegisterWidget<PlayerAttrInfoWidget>(Part("attrInfoWidget"));
  xinfaBoardWidget_ = RegisterWidget<XinfaBoardWidget>(Part("workbench"));
  hintBox_ = RegisterWidget<HintBox>(Part("hintBox"));
  UIExtension::BindWayOut(Part("backButton"), [this] { Close(); });
}

void PlayerPanel::Show(MapPlayerPtr role) {
  Part("head").Set("avatar", role->Data().Avatar);
  Part("title").SetText("无名之辈");
  Part("playerName").SetText(role->PlayerName);
  attrInfoWidget_->Bind(role);
  hintBox_->Bind(role);
  xinfaBoardWidget_->Bind(std::move(role));
  Part("attrButton").Set("checked", true);
}

Task<> PlayerPanel::WaitForClickStartBattle(std::shared_ptr<BattlePreparation> preparation) {
  Show(preparation->Player());
  Object().Set("beforeBattle", true);
  BindInfoButton("enemyAttrInfoButton", preparation->EnemyAttrText());
  BindInfoButton("enemySkillInfoButton", preparation->EnemySkillText());
  // A refused start leaves the flag false, so the wait below goes on and the button can be tried
  // again.
  UIExtension::BindButton(Part("startButton"), [this, preparation] { isSelectStartButton_ = preparation->TryStart(); });
  RunAsync(BattlePreparation::Introduce);
  co_await WaitUntil([this] { return isSelectStartButton_; });
  Close();
}

void PlayerPanel::BindInfoButton(std::string_view part, std::string text) {
  UIExtension::BindButton(Part(part), [this, text] { RunAsync([&] { return UITools::ShowInfoAsync(text); }); });
}

// The free wait: the window's own would be cancelled by the very closing it waits for.
Task<> PlayerPanel::WaitForClose() {
  // Holds the window's object handle instead of this, since the panel itself may be gone when the
  // condition is next checked.
  return kalvor::WaitUntil([window = Object()] { return !window; });
}

void PlayerPanel::Close() {
  UIWindow::Close();
  // The callback is taken out before it runs, so a second Close, even from inside the callback,
  // does not run it again.
  if (const auto callback = std::exchange(closeCallback_, nullptr)) callback();
}

}  // namespace kalvor
