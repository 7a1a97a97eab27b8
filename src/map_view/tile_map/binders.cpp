/*
 * Finds what the pointer or a finger is on and sends its name and description to the hint panel.
 * Roles send a finished text once per call, while map objects hand over a function that the panel
 * can ask again.
 */
#include "map_view/tile_map/binders.hpp"

#include <QQuickItem>

#include "data/game_event_id.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/text.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "rules/battle_team_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

void Describe(const MapPlayer& role) {
  HintPanel::Send(Format("{0}Lv.{1}", role.PlayerName, role.Level), role.GetDescription());
}

}  // namespace

bool HintBinder::Contains(QPointF canvasPoint) const {
  const SceneObject body = Part("body");
  // The point is converted to the body's own coordinates first; an inactive body contains nothing.
  return body.IsActive() && body.Item()->contains(body.FromCanvas(canvasPoint));
}

void HintBinder::OnTouch() {
  // Lifts the hint lock before the new text is shown.
  GameEventManager::Instance().Send(GameEventID::OnLockHudHintInfo, false);
  ShowToFinger();
}

GridPos MapPlayerBinder::Cell() const { return player_->CurrentLocation; }

void MapPlayerBinder::OnPointerEnter() {
  // The battle setup is applied to a copy, so that pointing at a role leaves the real one
  // unchanged.
  const MapPlayerPtr copy = MapPlayerFactory::CopyMapPlayer(*player_);
  BattleTeamLogic::SetRoleInfo(copy->Level, player_->Key, copy);
  Describe(*copy);
}

void MapPlayerBinder::ShowToFinger() { Describe(*player_); }

void MapObjectBinder::Bind(TextSource getShowName, TextSource getShowInfo) {
  getShowName_ = std::move(getShowName);
  getShowInfo_ = std::move(getShowInfo);
}

void MapObjectBinder::BindBuilding() {
  // Asked again while its hint is up, also after the map has gone.
  const auto cell = [this] { return MapGameManager::MapInstance().GetLocationInstance(cell_); };
  // A cell that is no longer found gives empty texts.
  Bind([cell] { return cell() ? cell()->Location().Name : ""; },
       [cell] { return cell() ? Format("{0}\n等级：{1}", cell()->Location().Desc, cell()->Level) : ""; });
}

void MapObjectBinder::OnPointerEnter() {
  HintPanel::Follow([self = QPointer<MapObjectBinder>(this)]() -> std::optional<std::pair<std::string, std::string>> {
    // The guarded pointer ends the hint once the binder is destroyed or if nothing was bound.
    if (!self || !self->getShowName_) return std::nullopt;
    return std::pair{self->getShowName_(), self->getShowInfo_()};
  });
}

}  // namespace kalvor
