/*
 * Provides the log window and the system menu of the map. The log keeps its text in memory and
 * writes it to the window when it is opened or grows while visible. The menu binds its buttons
 * once on spawn; saving and loading share one slot, and leaving asks for confirmation before it
 * sends the event.
 */
#include "map_view/hud/menu_panels.hpp"

#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/scene/ui_extension.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

constexpr int kSlot = 0;
constexpr int kVolumeWhenOn = 50;

// The switch knows on and off, not levels: a volume of 20 shows as checked, and switching off and
// on again sets 50.
void BindSwitch(const SceneObject& toggle, float volume, void (AudioManager::*setVolume)(int, float)) {
  toggle.Set("checked", volume > 0);
  UIExtension::BindToggle(toggle,
                          [setVolume](bool on) { (AudioManager::Instance().*setVolume)(on ? kVolumeWhenOn : 0, 0); });
}

}  // namespace

void LogPanel::OnSpawn() {
  UIExtension::BindWayOut(Part("close"), [this] { Show(false); });
}

void LogPanel::Open() {
  Show(true);
  Part("logText").SetText(text_);
}

void LogPanel::Add(const std::string& line) {
  text_.insert(0, line + "\n");
  // While hidden, the text just gathers; Open writes it all.
  if (Visible()) Open();
}

void SystemMenu::OnSpawn() {
  const AudioSetting& volumes = AudioManager::Instance().AudioConfigs();
  BindSwitch(Part("music"), volumes.BGMVolume, &AudioManager::SetBGMVolume);
  BindSwitch(Part("sound"), volumes.SEVolume, &AudioManager::SetSEVolume);
  UIExtension::BindButton(Part("save"),
                          [] { UITools::ShowMessage(MapGameManager::Instance().SaveData(kSlot).message); });
  UIExtension::BindButton(Part("load"), [this] { Load(); });
  UIExtension::BindButton(Part("mainMenu"), [this] { RunAsync([this] { return AskToLeave(); }); });
  UIExtension::BindWayOut(Part("close"), [this] { Show(false); });
}

void SystemMenu::Load() {
  const SaveOutcome outcome = MapGameManager::Instance().LoadData(kSlot);
  // A failed load leaves the menu open, and the message is shown either way.
  if (outcome.succeeded && closesOnLoad) Show(false);
  UITools::ShowMessage(outcome.message);
}

Task<> SystemMenu::AskToLeave() {
  // Declining ends the task without an event.
  if (co_await UITools::ShowConfirmAsync("返回主菜单？", "确认", "取消"))
    EventManager().Send(GameEventID::OnReturnToMainPanel);
}

}  // namespace kalvor
