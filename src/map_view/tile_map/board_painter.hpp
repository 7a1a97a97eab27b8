#pragma once

#include <QPointer>
#include <map>
#include <optional>
#include <string>

#include "data/game_board.hpp"
#include "map_view/tile_map/tile_map.hpp"

namespace kalvor {

// Paints an authored board onto a tile map, one tile for each open cell. It needs no run.
class GenerateMapTest : public Component {
 public:
  // Paints over what is there, and removes nothing.
  void Generate();
  void SetTileOnTilemap(int x, int y, std::string_view tile) { m_Tilemap->SetTile({x, y}, tile); }

  QPointer<TileMap> m_Tilemap;
  std::optional<GameBoard> m_GameBoard;
  std::string m_RoadTile;  // for the kinds that m_RoadTiles does not list
  std::map<LocationType, std::string> m_RoadTiles;
};

}  // namespace kalvor
