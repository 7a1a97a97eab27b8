#pragma once

#include <QTransform>
#include <string>
#include <vector>

#include "ui/figures/avatar.hpp"
#include "ui/figures/pose.hpp"

namespace kalvor {

// Parts of the sheet, and where their joint lies in puppet units about the point between the feet.
struct Placement {
  std::string ids;
  QTransform transform;
};

struct Assembly {
  std::vector<Placement> parts;  // from the back to the front
  QPointF face;
  QPointF shadow;
  double shadowRadius = 0;
};

// Joins the avatar's parts in a pose.
Assembly Assemble(const Avatar& avatar, const Pose& pose);

}  // namespace kalvor
