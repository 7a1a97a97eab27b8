#pragma once

#include <QImage>

#include "ui/figures/part_sheet.hpp"
#include "ui/figures/pose.hpp"

namespace kalvor {

// The height of a person of normal build, in puppet units.
constexpr double kPuppetHeight = 200;

// A puppet drawn in one pose.
struct PuppetImage {
  QImage image;
  QPoint corner;  // of the image, in its pixels from the point between the feet
};

// Draws one avatar at one size, in any pose.
class Puppet {
 public:
  Puppet(Avatar avatar, double pixelsPerUnit);

  PuppetImage Draw(const Pose& pose, bool mirrored, bool withShadow);
  double PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Avatar avatar_;
  double pixelsPerUnit_;
  PartSheet parts_;
};

// The whole figure at rest, fitted into a square.
QImage DrawStanding(const Avatar& avatar, int side);
// Head and shoulders in a round medallion.
QImage DrawPortrait(const Avatar& avatar, int side);

}  // namespace kalvor
