/*
 * Supplies default bodies for the map view calls that a view may leave out, so a view overrides
 * only what it supports. Each default task passes its own name to NotImplemented, which turns the
 * error from Unsupported into a failing task.
 */
#include "run/map_game_ui.hpp"

#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

void IMapGameUI::Unsupported(const std::string& operation) {
  throw std::logic_error("This map view does not implement " + operation + ".");
}

// The co_return makes this a coroutine, so the throw goes to the task's promise. The name comes by
// value because the coroutine must still own it once the caller's temporary is gone.
Task<> IMapGameUI::NotImplemented(std::string operation) {
  Unsupported(operation);
  co_return;
}

// Rolls of 3 and 5 are logged as 3+5, not as their sum.
void IMapGameUI::LogDice(const std::vector<int>& diceNumbers) { LogUtils::Log("扔出了{0}点", Join(diceNumbers, "+")); }

Task<> IMapGameUI::FadeOut() { return NotImplemented("FadeOut"); }
Task<> IMapGameUI::FadeIn() { return NotImplemented("FadeIn"); }
Task<> IMapGameUI::StartTurn(MapPlayerPtr) { return NotImplemented("StartTurn"); }
Task<> IMapGameUI::EndTurn(MapPlayerPtr) { return NotImplemented("EndTurn"); }
Task<> IMapGameUI::SettleXun(MapPlayerPtr) { return NotImplemented("SettleXun"); }
Task<> IMapGameUI::SettleRound(MapPlayerPtr) { return NotImplemented("SettleRound"); }
Task<> IMapGameUI::ShowRollDice(std::vector<int>) { return NotImplemented("ShowRollDice"); }
Task<> IMapGameUI::TriggerEvent(MapPlayerPtr, MapEvent) { return NotImplemented("TriggerEvent"); }
Task<> IMapGameUI::OnDragMapCard(MapPlayerPtr, std::string) { return NotImplemented("OnDragMapCard"); }
Task<> IMapGameUI::MapPlayerSpeak(MapPlayerPtr, std::string) { return NotImplemented("MapPlayerSpeak"); }

Task<> IMapGameUI::RemoveTriggerFromLocation(std::string, LocationInstance*) {
  return NotImplemented("RemoveTriggerFromLocation");
}

}  // namespace kalvor
