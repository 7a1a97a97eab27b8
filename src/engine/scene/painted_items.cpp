/*
 * Draws items with QPainter into an image and shows it as a textured scene graph node. A change of
 * size, of a property or of the stage calls update(), and Qt then runs updatePaintNode, which
 * calls the virtual Paint on a painter scaled to the item's own units. Subclasses therefore draw
 * in those units, whatever the density of the screen.
 */
#include "engine/scene/painted_items.hpp"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/scene/pictures.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

// Clockwise from the top edge, two points to a corner, so a corner loses a right triangle with
// legs of `cut`.
QPolygonF CutCorners(const QRectF& box, double cut) {
  const double left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
  return QPolygonF({{left + cut, top},
                    {right - cut, top},
                    {right, top + cut},
                    {right, bottom - cut},
                    {right - cut, bottom},
                    {left + cut, bottom},
                    {left, bottom - cut},
                    {left, top + cut}});
}

}  // namespace

Painted::Painted(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  // The stage's scale sets the number of pixels in the image, so a resize calls for a new one even
  // when the item keeps its size.
  connect(&Stage::Instance(), &Stage::resized, this, &Painted::update);
  connect(this, &Painted::opaqueChanged, this, &Painted::update);
}

void Painted::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void Painted::Paint(QPainter& painter) {
  if (painter_) painter_(painter, size());
}

void Painted::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

// Qt hands over the node returned last time, which becomes this item's to reuse or delete.
QSGNode* Painted::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const QSizeF whole = size().toSize();
  if (whole.isEmpty()) {
    delete old;
    return nullptr;
  }
  const double sharpness = Stage::Instance().Scale() * window()->effectiveDevicePixelRatio();
  // At least one pixel each way, as a painter cannot work on an empty image.
  QImage image((size() * sharpness).toSize().expandedTo({1, 1}),
               opaque_ ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(opaque_ ? Qt::black : Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  // The scale comes from the rounded sizes, so the drawing fills the image exactly. At sharpness
  // 1.5, an item 100.4 wide has 151 pixels for 100 units, a scale of 1.51.
  painter.scale(image.width() / whole.width(), image.height() / whole.height());
  Paint(painter);
  painter.end();

  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  node->setTexture(window()->createTextureFromImage(image));
  // The node deletes its texture when the next repaint sets another, or when it goes itself.
  node->setOwnsTexture(true);
  // The image is as sharp as the screen already, and filtering takes the software renderer off its quick path.
  const bool inSoftware = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  node->setFiltering(inSoftware ? QSGTexture::Nearest : QSGTexture::Linear);
  node->setSourceRect(image.rect());
  node->setRect({{}, whole});
  return node;
}

Plate::Plate(QQuickItem* parent) : Painted(parent) {
  connect(this, &Plate::changed, this, [this] { update(); });
}

void Plate::Paint(QPainter& painter) {
  painter.setPen(QPen(lineColor_, 2));
  painter.setBrush(color_);
  // Half of the 2 wide pen falls outside the path, so an inset of 1 keeps the line within the
  // item.
  painter.drawPolygon(CutCorners(boundingRect().adjusted(1, 1, -1, -1), cut_));
  painter.setPen(QPen(inlayColor_, 1.5));
  painter.setBrush(Qt::NoBrush);
  // The smaller cut keeps the gap even at the corners. With a cut of 14 the diagonals run where x
  // + y is 16 and 25, about 6.4 apart, against 6 along the sides.
  painter.drawPolygon(CutCorners(boundingRect().adjusted(7, 7, -7, -7), cut_ - 3));
}

Picture::Picture(QQuickItem* parent) : Painted(parent) {
  connect(this, &Picture::changed, this, [this] {
    const QSizeF natural = Pictures::NaturalSize(address_.toStdString());
    setImplicitSize(natural.width(), natural.height());
    update();
  });
}

void Picture::Paint(QPainter& painter) {
  const std::string address = address_.toStdString();
  const QSizeF natural = Pictures::NaturalSize(address);
  if (natural.isEmpty()) return;
  // A 200×100 picture in a 100×100 item becomes 100×50 with Fit and 200×100 with Crop, whose
  // overhang the edge of the image cuts off.
  QRectF target({}, natural.scaled(size(), static_cast<Qt::AspectRatioMode>(fillMode_)));
  target.moveCenter(boundingRect().center());
  // Copied pixel for pixel, as resampling would soften the lines.
  const QRect pixels = painter.deviceTransform().mapRect(target).toRect();
  const QImage image = Pictures::Render(address, pixels.size());
  // Undoes the painter's scale, so that the position below counts in image pixels.
  painter.setWorldTransform(painter.deviceTransform().inverted(), true);
  // Mirrored after the cache, so both directions share one rendered image.
  painter.drawImage(pixels.topLeft(), mirror_ ? image.mirrored(true, false) : image);
}

}  // namespace kalvor
