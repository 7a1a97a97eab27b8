/*
 * Walks all tiles of a board and paints the unlocked ones, by kind where a kind has its own tile.
 */
#include "map_view/tile_map/board_painter.hpp"

#include "engine/core/log.hpp"

namespace kalvor {

void GenerateMapTest::Generate() {
  // The default tile is required even if every kind has its own.
  if (!m_GameBoard || !m_Tilemap || m_RoadTile.empty())
    return LogUtils::LogError("GameBoard、Tilemap 或 Non-Locked Tile 未设置");

  for (const std::vector<Tile>& column : m_GameBoard->Tiles()) {
    for (const Tile& tile : column) {
      if (tile.IsLocked()) continue;
      const auto own = m_RoadTiles.find(tile.type);
      SetTileOnTilemap(tile.X, tile.reverseY, own == m_RoadTiles.end() ? m_RoadTile : own->second);
    }
  }
}

}  // namespace kalvor
