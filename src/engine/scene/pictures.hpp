#pragma once

#include <QImage>
#include <functional>
#include <string>

class QPainter;

namespace kalvor {

// A picture that can be drawn at any size.
struct Drawing {
  QSizeF size;  // its natural size; empty for no picture
  std::function<void(QPainter&, const QRectF& target)> draw;
};

// Pictures by asset address. "X.png" is the file X.svg where there is one, else X.png itself.
namespace Pictures {

// Drawers are asked, in the order they were added, for an address that has no file. One that does not know the
// address answers with an empty Drawing.
void AddFallback(std::function<Drawing(const std::string& address)> drawer);

bool Exists(const std::string& address);

// Both log an address that names nothing, and are empty for it as they are for the empty address.
QSizeF NaturalSize(const std::string& address);
QImage Render(const std::string& address, QSize pixels);

}  // namespace Pictures
}  // namespace kalvor
