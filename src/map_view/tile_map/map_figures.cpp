/*
 * Creates, moves and removes the figures of roles and gods. Each is stored with the cell it was
 * last shown in, which can lag behind a role's CurrentLocation until Walk catches up. Adding,
 * removing one or walking leads to MakeRoom, which spreads those who share a cell. The spreading
 * goes into a "shift" property of its own, so it can run beside the tween that moves a walking
 * figure's position.
 */
#include "map_view/tile_map/map_figures.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/tween.hpp"
#include "map_view/tile_map/binders.hpp"
#include "map_view/tile_map/tile_map.hpp"
#include "ui/figures/figure.hpp"

namespace kalvor {
namespace {

constexpr double kStepSeconds = 0.5;
constexpr double kElbowRoom = 64;

Figure* BodyOf(const SceneObject& figure) { return figure ? qobject_cast<Figure*>(figure["body"].Item()) : nullptr; }

auto FindRole(auto& roles, const MapPlayerPtr& role) {
  return std::ranges::find_if(roles, [&](const auto& entry) { return entry.first == role; });
}

}  // namespace

SceneObject MapFigures::AddFigure(std::string_view name, std::string_view avatar, std::string_view kind, GridPos cell) {
  const SceneObject figure =
      ResourceLoader::CreateAssetInstance("Assets/BuildSource/Prefabs/Map/MapFigure.prefab", Object());
  return figure.SetName(name).Set("avatar", avatar).Set("kind", kind).SetPosition(IsoGrid::StandPoint(cell));
}

SceneObject MapFigures::AddRole(const MapPlayerPtr& role) {
  RemoveRole(role);
  const char* kind = role->IsPlayer() ? "hero" : role->NeedsBattle() ? "enemy" : "visitor";
  const SceneObject figure = AddFigure(role->PlayerName, role->Data().Avatar, kind, role->CurrentLocation);
  figure.Set("level", role->Level).AddComponent<MapPlayerBinder>()->Bind(role);
  roles_.push_back({role, {figure, role->CurrentLocation}});
  MakeRoom();
  return figure;
}

SceneObject MapFigures::AddGod(const std::string& key, GridPos cell) {
  // The hint reads the name and description through this pointer when it needs them, so the
  // table's row has to outlive the figure.
  const cfg::God* god = &ConfigTables::Tables().TbGods.Get(key);
  RemoveGod(key);
  const SceneObject figure = AddFigure(god->ShowName, god->Icon, "god", cell);
  figure.AddComponent<MapObjectBinder>(cell)->Bind([god] { return god->ShowName; }, [god] { return god->Desc; });
  gods_[key] = {figure, cell};
  MakeRoom();
  return figure;
}

SceneObject MapFigures::Role(const MapPlayerPtr& role) const {
  const auto entry = FindRole(roles_, role);
  return entry == roles_.end() ? SceneObject() : entry->second.figure;
}

SceneObject MapFigures::God(const std::string& key) const {
  const auto entry = gods_.find(key);
  return entry == gods_.end() ? SceneObject() : entry->second.figure;
}

void MapFigures::RemoveRole(const MapPlayerPtr& role) {
  Role(role).Destroy();
  std::erase_if(roles_, [&](const auto& entry) { return entry.first == role; });
  MakeRoom();
}

void MapFigures::RemoveGod(const std::string& key) {
  God(key).Destroy();
  gods_.erase(key);
  MakeRoom();
}

void MapFigures::ClearRoles() {
  // The list is emptied before the figures go, so a search made while they are being destroyed
  // finds none of them.
  for (const auto& [role, standing] : std::exchange(roles_, {})) standing.figure.Destroy();
}

void MapFigures::ClearGods() {
  for (const auto& [key, standing] : std::exchange(gods_, {})) standing.figure.Destroy();
}

Task<> MapFigures::Walk(MapPlayerPtr role) {
  const SceneObject figure = Role(role);
  if (!figure) co_return;
  // A reference into roles_, whose entries may shift when a role is added or removed, so it must
  // not be used after a co_await.
  GridPos& cell = FindRole(roles_, role)->second.cell;
  // Most locations place the hero where he already stands, so that a god there can join him. That takes a step's
  // time, but he does not run on the spot.
  if (cell == role->CurrentLocation) co_return co_await Delay(kStepSeconds);
  // Stored before MakeRoom runs, so that those left behind close up and those in the new cell make
  // way.
  cell = role->CurrentLocation;
  const QPointF target = IsoGrid::StandPoint(role->CurrentLocation);
  // From (0, 0) to (1, 0) x grows by 112 and the figure faces right; to (0, 1) it falls by 112 and
  // he faces left. An unchanged x counts as left.
  BodyOf(figure)->FaceLeft(target.x() <= figure.Position().x());
  BodyOf(figure)->Play(Motion::Run);
  Tweens::Move(figure, target, kStepSeconds);
  MakeRoom();
  co_await Delay(kStepSeconds);
  // The figure may have been removed during the wait.
  if (figure) BodyOf(figure)->Play(Motion::Idle);
}

// Enemies gain levels without a word to the view.
void MapFigures::Update() {
  for (const auto& [role, standing] : roles_) standing.figure.Set("level", role->Level);
}

// Those who share a cell stand side by side.
void MapFigures::MakeRoom() {
  // Roles enter in the order they were added, then gods in the order of their keys, so places do
  // not jump about from call to call.
  std::map<std::pair<int, int>, std::vector<SceneObject>> crowds;
  for (const auto& [role, standing] : roles_) crowds[{standing.cell.x, standing.cell.y}].push_back(standing.figure);
  for (const auto& [key, standing] : gods_) crowds[{standing.cell.x, standing.cell.y}].push_back(standing.figure);
  for (const auto& [cell, crowd] : crowds) {
    for (int place = 0; place < std::ssize(crowd); ++place) {
      // Centred on the cell: two figures get -32 and 32, three get -64, 0 and 64. One alone gets
      // 0, which brings him back once his neighbour has left.
      const double shift = (place - (std::ssize(crowd) - 1) / 2.0) * kElbowRoom;
      Tweens::To(crowd[place], "shift", shift, kStepSeconds / 2);
    }
  }
}

}  // namespace kalvor
