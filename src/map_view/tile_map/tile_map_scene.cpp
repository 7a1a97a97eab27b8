#include "map_view/tile_map/tile_map_scene.hpp"

#include <QPainter>
#include <QPolygonF>

#include "engine/scene/pictures.hpp"
#include "map_view/tile_map/board_painter.hpp"
#include "map_view/tile_map/follow_target.hpp"
#include "map_view/tile_map/town.hpp"

namespace kalvor {
namespace {

// From the middles of the outermost tiles to the edges of their plots and roofs.
constexpr QMarginsF kSceneryMargins(224, 180, 224, 90);
// The water lies lower than the road.
constexpr QPointF kWaterLevel(0, 16);

// The road's cells in the order of the walk.
QPolygonF Ring(const GameBoard& board) {
  MapInstance map = MapFactory::CreateMapInstance(board);
  QPolygonF cells;
  const LocationInstance* const start = map.GetInitLocationInstance();
  for (const LocationInstance* cell = start; cell && (cells.empty() || cell != start);
       cell = map.GetLocationInstance(cell->ClockwiseLocation))
    cells << QPointF(cell->Position.x, cell->Position.y);
  return cells;
}

QPolygonF ToWorld(QPolygonF cells) {
  for (QPointF& cell : cells) cell = IsoGrid::TopCentre(cell);
  return cells;
}

void PaintRoad(const SceneObject& road, GameBoard board) {
  GenerateMapTest& painter = *road.AddComponent<GenerateMapTest>();
  painter.m_Tilemap = road.GetComponent<TileMap>();
  painter.m_GameBoard = std::move(board);
  painter.m_RoadTile = Tiles::kTown;
  painter.m_RoadTiles[LocationType::EmptyLand] = Tiles::kRoad;
  painter.m_RoadTiles[LocationType::InitialLocation] = Tiles::kStart;
  painter.Generate();
}

// The lake's picture is a diamond. It is stretched along the two axes of the grid, and cut off under the road.
void FillLake(const SceneObject& lake, const QPolygonF& ring) {
  const QPolygonF shore = ToWorld(ring), corners = ToWorld(ring.boundingRect());
  const QRectF box = shore.boundingRect();
  lake.SetPosition(box.topLeft() + kWaterLevel).SetSize(box.size()).SetPainter([=](QPainter& painter, QSizeF size) {
    const double width = size.width(), height = size.height();
    const QPolygonF diamond({{width / 2, height}, {width, height / 2}, {width / 2, 0}, {0, height / 2}});
    QTransform stretch;
    QTransform::quadToQuad(diamond, corners.first(4), stretch);
    QBrush water(Pictures::Render("Assets/Pictures/Scenery/Lake.png", size.toSize()));
    water.setTransform(stretch);
    painter.translate(-box.topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(water);
    painter.drawPolygon(shore);
  });
}

}  // namespace

void SetUpTileMapScene(const SceneObject& root) {
  const SceneObject grid = root["Grid"];
  if (!grid) return;
  for (const char* layer : {"Road", "Effects", "Highlight"}) grid[layer].AddComponent<TileMap>();
  grid.AddComponent<Town>();

  const GameBoard board = GameBoard::Load();
  PaintRoad(grid["Road"], board);
  const QPolygonF ring = Ring(board);
  FillLake(grid["Lake"], ring);
  // The plots of the two near streets take a row of the lake each.
  const QRectF water = ring.boundingRect().adjusted(1.5, 1.5, -0.5, -0.5);
  const SceneObject island = grid["Island"].SetActive(std::min(water.width(), water.height()) >= 2);
  island.SetPosition((IsoGrid::TopCentre(water.center()) + kWaterLevel).toPoint());

  const QRectF range = ToWorld(ring).boundingRect();
  root["Camera"].AddComponent<FollowTarget>(grid, root["Ground"])->Frame(range, range + kSceneryMargins);
}

}  // namespace kalvor
