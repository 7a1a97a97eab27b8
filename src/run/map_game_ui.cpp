#include "run/map_game_ui.hpp"

#include <stdexcept>

namespace kalvor {
namespace {

Task<> NotImplemented(std::string operation) {
  throw std::logic_error("This map view does not implement " + operation + ".");
  co_return;
}

}  // namespace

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
