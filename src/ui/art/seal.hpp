#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <string_view>

class QPainter;
class QRectF;

namespace kalvor {

// The icon of a record that has no picture of its own.
struct Seal {
  enum class Outline { Square, Round, Octagon };

  std::string name;  // its first character is cut into the seal
  QColor colour;
  std::string motif;  // a picture of Assets/UIResource/Motifs
  Outline outline = Outline::Square;
};

// The seal of the record that has this `Icon`, or else this key. An `Icon` of one character is the character shown.
std::optional<Seal> FindSeal(std::string_view icon);

void DrawSeal(QPainter& painter, const QRectF& target, const Seal& seal);

}  // namespace kalvor
