/*
 * Notes the request for the title when the event arrives and acts on it in the next Update, so the
 * scene is not torn down in the middle of the event.
 */
#include "app/development/way_back.hpp"

#include "data/game_event_id.hpp"
#include "engine/core/event_bus.hpp"

namespace kalvor {

WayBack::WayBack(std::function<void()> returnToTitle) : returnToTitle_(std::move(returnToTitle)) {
  GameEventManager::Instance().AddEventListener(GameEventID::OnReturnToMainPanel, this, &WayBack::OnAsked);
}

void WayBack::Update() {
  // The flag is cleared before the call, because the callback may destroy the scene that holds
  // this component. Several requests before one update lead to a single return.
  if (std::exchange(asked_, false)) returnToTitle_();
}

}  // namespace kalvor
