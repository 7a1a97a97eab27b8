#pragma once

#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// The character panel before a battle: the player looks at the first enemy, arranges the board
// with a SkillBoardEditor, and starts.
class BattlePreparation {
 public:
  BattlePreparation(MapPlayerPtr player, std::vector<MapPlayerPtr> enemies);

  const MapPlayerPtr& Player() const { return player_; }
  const std::vector<MapPlayerPtr>& Enemies() const { return enemies_; }

  // Both are empty for an empty team.
  std::string EnemyAttrText() const;
  std::string EnemySkillText() const;

  // The narrator's lines before the first battle ever. Start it once the panel shows, and do not
  // wait for it.
  static Task<> Introduce();

  // False while the board is bare and the bag holds a skill that fits on it.
  bool CanStart() const;
  // The start button: CanStart, with a message when it is false.
  bool TryStart() const;

 private:
  MapPlayerPtr player_;
  std::vector<MapPlayerPtr> enemies_;
};

}  // namespace kalvor
