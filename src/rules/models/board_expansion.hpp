#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "data/dantian.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Enlarges a role's skill board with shapes placed on its locked extension cells. On opening and
// after each placement: once IsFinished, await Announce and close. The player may also leave
// early, and loses the shapes that are left.
class BoardExpansion {
 public:
  BoardExpansion(MapPlayerPtr player, std::vector<BlockShape> shapes);

  const MapPlayerPtr& Player() const { return player_; }
  // The shapes still to place.
  const std::vector<BlockShape>& Shapes() const { return shapes_; }

  // A drop that carries a skill is meant for another editor, and is refused.
  bool CanPlace(const SetSkillInfo& info) const;
  // Spends Shapes()[shapeIndex]; `info` holds that shape as the player has turned it.
  bool Place(std::size_t shapeIndex, const SetSkillInfo& info);
  std::optional<SetSkillInfo> FindPlacement(std::size_t shapeIndex) const;

  // Every shape is placed, or nothing is left to open.
  bool IsFinished() const;
  Task<> Announce() const;

 private:
  MapPlayerPtr player_;
  std::vector<BlockShape> shapes_;
  bool placedAny_ = false;
};

}  // namespace kalvor
