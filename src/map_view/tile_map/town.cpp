/*
 * Builds the signs, arrows and buildings along the road from the run's map. Build destroys what it
 * made before, then gives each valid location a sign, an arrow and a building, the start location
 * first. Update compares the recorded sites with the map and calls Build when a location is gone
 * or has another id; otherwise it only refreshes the signs. The two share sites_, the record to
 * compare with, and objects_ lists what the next Build has to destroy.
 */
#include "map_view/tile_map/town.hpp"

#include <QPainter>
#include <algorithm>

#include "engine/core/transform.hpp"
#include "map_view/tile_map/binders.hpp"
#include "map_view/tile_map/tile_map.hpp"
#include "run/map_game_manager.hpp"
#include "ui/art/location_pictures.hpp"

namespace kalvor {
namespace {

constexpr double kOnPlot = 0.7;
constexpr double kOnRoad = 0.5;
constexpr QPointF kBackOfTile(0, -26);
constexpr QPointF kFrontOfTile(0, 48);

bool IsWayside(const LocationInstance& location) { return location.LocationType() == LocationType::EmptyLand; }

// Plots are few in the ring's near corner: the gate chooses first.
std::pair<bool, int> ClaimOrder(const LocationInstance* location) {
  // False sorts before true, so the start location comes first and the rest follow by ascending
  // instance id.
  return {location->LocationType() != LocationType::InitialLocation, location->LocationInstanceId};
}

// A building in front of the road would hide it, so only the cells behind will do.
GridPos PlotBehind(MapInstance& map, GridPos cell) {
  // For cell (2, 3) this tries (2, 4), then (3, 3), and falls back on (3, 4). That last cell is
  // not checked here: Build finds out whether it is taken.
  for (const GridPos step : {GridPos{0, 1}, GridPos{1, 0}}) {
    const LocationInstance* neighbour = map.GetLocationInstance(cell + step);
    if (!neighbour || !neighbour->IsOpen()) return cell + step;
  }
  return cell + GridPos{1, 1};
}

}  // namespace

std::string Town::PictureOf(const LocationInstance& location) {
  const GridPos cell = location.Position;
  // The number depends only on the cell, so a rebuild asks with the same one: (3, 1) gives 5 and
  // (3, 2) gives 7.
  return BuildingAddress(location.Location().Name, location.LocationType(), cell.x + 2 * cell.y);
}

void Town::Build() {
  for (const SceneObject& object : std::exchange(objects_, {})) object.Destroy();
  sites_.clear();

  MapInstance& map = MapGameManager::MapInstance();
  std::vector<LocationInstance*> locations = map.GetValidLocations();
  std::ranges::sort(locations, {}, ClaimOrder);
  // The cells of all valid locations count as taken from the start, so no plot lands on one.
  std::vector<GridPos> taken = Transform(locations, &LocationInstance::Position);
  for (const LocationInstance* location : locations) {
    AddSign(*location);
    AddArrow(*location, MapGameManager::CurrentPlayer()->IsClockwise);
    // Open land gets no plot, which keeps the lake and the road behind it in sight.
    if (IsWayside(*location)) {
      AddBuilding(*location, std::nullopt);
      continue;
    }
    const GridPos plot = PlotBehind(map, location->Position);
    const bool isFree = std::ranges::find(taken, plot) == taken.end();
    taken.push_back(plot);
    if (isFree) Part("Road").GetComponent<TileMap>()->SetTile(plot, Tiles::kGrass);
    AddBuilding(*location, isFree ? std::optional(plot) : std::nullopt);
  }
}

void Town::Update() {
  for (const Site& site : sites_) {
    const LocationInstance* location = MapGameManager::MapInstance().GetLocationInstance(site.cell);
    // Build refills sites_, the vector this loop walks, so the loop must end here.
    if (!location || location->LocationId != site.locationId) return Build();
    site.sign.Set("charmed", !location->TriggersMap.empty());
  }
}

SceneObject Town::Add(std::string_view layer, const char* kind) {
  return objects_.emplace_back(Part(layer).Add(Object(), kind));
}

void Town::AddBuilding(const LocationInstance& location, std::optional<GridPos> plot) {
  const GridPos cell = location.Position;
  const double scale = plot ? kOnPlot : kOnRoad;
  const QPointF foot = plot ? IsoGrid::TopCentre(*plot) : IsoGrid::TopCentre(cell) + kBackOfTile;
  const SceneObject building = Add("Standing", "building").Set("z", foot.y());
  // Shifts the picture so that its anchor, scaled as the picture is, lies on the foot.
  building.SetSize((kBuildingPictureSize * scale).toSize()).SetPosition((foot - kBuildingAnchor * scale).toPoint());
  building.SetPicture(PictureOf(location));
  // Binds to the location's own cell, even when the building stands on a plot beside it.
  building.AddComponent<MapObjectBinder>(location.Position)->BindBuilding();
}

void Town::AddSign(const LocationInstance& location) {
  const SceneObject sign = Add("Standing", "sign").SetPosition(IsoGrid::TopCentre(location.Position) + kFrontOfTile);
  sign.SetText(location.Location().Name).Set("wayside", IsWayside(location));
  sign.Set("start", location.LocationType() == LocationType::InitialLocation);
  sign.AddComponent<MapObjectBinder>(location.Position)->BindBuilding();
  sites_.push_back({location.Position, location.LocationId, sign});
}

void Town::AddArrow(const LocationInstance& location, bool clockwise) {
  const GridPos next = clockwise ? location.ClockwiseLocation : location.PreviousLocation;
  const QPointF centre = IsoGrid::TopCentre(location.Position);
  const QPointF way = IsoGrid::TopCentre(next) - centre;
  Add("Arrows", "arrow").SetCenter(centre).SetPainter([way](QPainter& painter, QSizeF size) {
    // On the ground, the direction across the road is the mirror image of that along it.
    const QPointF across(-way.x(), way.y());
    // Tip, one arm, notch, other arm, as shares of the step to the next tile. With way (60, 30)
    // the tip lies at (12, 6) and the first arm begins at (-14.4, 4.8).
    const QPointF chevron[] = {way * 0.2,  across * 0.2 - way * 0.04,  across * 0.2 - way * 0.17,
                               way * 0.07, across * -0.2 - way * 0.17, across * -0.2 - way * 0.04};
    painter.translate(size.width() / 2, size.height() / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6E, 0x55, 0x30, 0x50));
    painter.drawPolygon(chevron, std::size(chevron));
  });
}

}  // namespace kalvor
