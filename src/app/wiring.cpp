/*
 * Registers the views and hands the game's logic its dialogs, windows and map view opener, so that
 * the logic reaches them through interfaces.
 */
#include "app/wiring.hpp"

#include "engine/core/process_state.hpp"
#include "map_view/map_views.hpp"
#include "map_view/scroll_map/scroll_map_battle_ui.hpp"
#include "run/map_game_manager.hpp"
#include "ui/art/art.hpp"
#include "ui/dialogs/dialog_windows.hpp"
#include "ui/screen_windows.hpp"
#include "ui/show_window.hpp"

namespace kalvor {
namespace {

// Adds the one window that needs a map view.
struct AllWindows : ScreenWindows {
  Task<BattleResultInfo> ShowScrollMapBattle(std::shared_ptr<BattleSession> session) override {
    return ShowWindowFor(&ScrollMapBattleUI::ShowBattle, std::move(session));
  }
};

}  // namespace

void RegisterViews() {
  RegisterArt();
  RegisterMapScenes();
}

void InstallWindows() {
  UITools::SetDialogs(&DialogWindows::Instance());
  // Install takes a plain pointer, so the windows live in a process-wide slot and not in this
  // function, where they would end with the call.
  GameWindows::Install(&ProcessSlot<AllWindows>::Get());
  MapGameManager::Instance().SetMapGameUIOpener(OpenMapView);
}

}  // namespace kalvor
