#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <map>
#include <string>

#include "ui/figures/avatar.hpp"

namespace kalvor {

// Parts that move as one, rasterised.
struct Sprite {
  QImage image;
  QRectF bounds;  // in puppet units, about the joint
};

// The parts of a puppet in one avatar's colours, each rasterised once, when it is first needed.
class PartSheet {
 public:
  PartSheet(const Avatar& avatar, double pixelsPerUnit);

  // `ids` are parted by spaces and drawn in order; those that the sheet lacks are left out.
  const Sprite& Get(const std::string& ids);
  bool Has(const std::string& id) const;

 private:
  Sprite Rasterise(const std::string& ids);

  QSvgRenderer sheet_;
  double pixelsPerUnit_;
  std::map<std::string, Sprite> sprites_;
};

}  // namespace kalvor
