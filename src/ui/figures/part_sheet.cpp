/*
 * Turns the parts of an SVG sheet into sprites in one avatar's colours. DyedSheet writes the
 * colours into the SVG text before the renderer reads it, so a sheet keeps its colours for life.
 * Get then rasterises a group of parts on first request and answers later ones from the cache,
 * with bounds in puppet units so that callers need not know the raster scale.
 */
#include "ui/figures/part_sheet.hpp"

#include <QPainter>

#include "engine/core/text_assets.hpp"

namespace kalvor {
namespace {

constexpr std::pair<const char*, const char*> kDefaultColours[] = {
    {"robe", "#7F979B"}, {"trim", "#F5EFDF"}, {"sash", "#B23A2E"},
    {"legs", "#3F4650"}, {"hair", "#2B2F36"}, {"skin", "#F3D2AE"},
};

QByteArray Mix(const QColor& colour, const QColor& tint, float share) {
  // name() gives the colour as #rrggbb, the form that goes into the SVG text; alpha is dropped.
  return QColor::fromRgbF(std::lerp(colour.redF(), tint.redF(), share),
                          std::lerp(colour.greenF(), tint.greenF(), share),
                          std::lerp(colour.blueF(), tint.blueF(), share))
      .name()
      .toLatin1();
}

// Qt's SVG has no variables, so the colours go into the text.
QByteArray DyedSheet(const Avatar& avatar) {
  const char* address = avatar.IsFourLegged() ? "Assets/Figures/quadruped.svg" : "Assets/Figures/biped.svg";
  QByteArray svg = QByteArray::fromStdString(TextAssets::Load(address).value_or(""));
  for (const auto& [name, standard] : kDefaultColours) {
    const auto chosen = avatar.colours.find(name);
    const QColor colour(chosen == avatar.colours.end() ? standard : chosen->second.c_str());
    const QByteArray variable = QByteArray("var(--") + name;
    const bool isSkin = std::string_view(name) == "skin";
    // The closing bracket is part of the search, so the plain colour does not eat into the -dark
    // and -light variables.
    svg.replace(variable + ")", colour.name().toLatin1());
    svg.replace(variable + "-dark)", Mix(colour, QColor(isSkin ? "#A0523C" : "#1E2030"), 0.3F));
    svg.replace(variable + "-light)", Mix(colour, QColor("#FFF8E6"), 0.24F));
  }
  return svg;
}

}  // namespace

PartSheet::PartSheet(const Avatar& avatar, double pixelsPerUnit)
    : sheet_(DyedSheet(avatar)), pixelsPerUnit_(pixelsPerUnit) {}

bool PartSheet::Has(const std::string& id) const { return sheet_.elementExists(QString::fromStdString(id)); }

// A map does not move its entries, so the reference stays good while later calls add sprites. The
// whole string is the key, so the same parts in another order make another sprite.
const Sprite& PartSheet::Get(const std::string& ids) {
  auto found = sprites_.find(ids);
  if (found == sprites_.end()) found = sprites_.emplace(ids, Rasterise(ids)).first;
  return found->second;
}

Sprite PartSheet::Rasterise(const std::string& ids) {
  QStringList parts = QString::fromStdString(ids).split(' ');
  parts.removeIf([this](const QString& id) { return !sheet_.elementExists(id); });
  // The null image is cached too, and Puppet::Draw passes over it.
  if (parts.empty()) return {};

  QRectF bounds;
  for (const QString& id : parts) bounds |= sheet_.boundsOnElement(id);
  // A clear border keeps the edges smooth when the sprite is turned.
  const QRect pixels =
      QTransform::fromScale(pixelsPerUnit_, pixelsPerUnit_).mapRect(bounds).toAlignedRect().adjusted(-3, -3, 3, 3);

  QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.translate(-pixels.topLeft());
  painter.scale(pixelsPerUnit_, pixelsPerUnit_);
  for (const QString& id : parts) sheet_.render(&painter, id, sheet_.boundsOnElement(id));
  // Maps the whole image, border included, back to puppet units: at 2 pixels per unit the 3-pixel
  // border adds 1.5 units a side. It has to be read before the painter ends.
  const QRectF units = painter.transform().inverted().mapRect(QRectF(image.rect()));
  painter.end();
  return {std::move(image), units};
}

}  // namespace kalvor
