#pragma once

#include <optional>

#include "data/dantian.hpp"

namespace kalvor {

// Tries every turn of the shape on every cell, row by row, and yields the first request that fits.
template <class Fits>
std::optional<SetSkillInfo> SearchPlacement(const Dantian& board, const SkillInstancePtr& skill,
                                            const BlockShape& shape, Fits fits) {
  for (int direction = 0; direction < 4; ++direction) {
    SetSkillInfo info{{}, skill, shape.Rotate(direction), direction};
    for (info.pos.x = 0; info.pos.x < board.Height; ++info.pos.x) {
      for (info.pos.y = 0; info.pos.y < board.Width; ++info.pos.y) {
        if (fits(info)) return info;
      }
    }
  }
  return std::nullopt;
}

}  // namespace kalvor
