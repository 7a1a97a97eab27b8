#include "engine/scene/painted_items.hpp"

#include <QPainter>

#include "engine/scene/pictures.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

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

Painted::Painted(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(&Stage::Instance(), &Stage::resized, this, &Painted::FitTexture);
}

void Painted::SetPainter(Painter painter) {
  painter_ = std::move(painter);
  update();
}

void Painted::paint(QPainter* painter) {
  if (painter_) painter_(*painter, size());
}

void Painted::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickPaintedItem::geometryChange(now, before);
  if (now.size() != before.size()) FitTexture();
}

void Painted::FitTexture() {
  setTextureSize((size() * Stage::Instance().Scale()).toSize().expandedTo({1, 1}));
  update();
}

Plate::Plate(QQuickItem* parent) : Painted(parent) {
  connect(this, &Plate::changed, this, [this] { update(); });
}

void Plate::paint(QPainter* painter) {
  painter->setPen(QPen(lineColor_, 2));
  painter->setBrush(color_);
  painter->drawPolygon(CutCorners(boundingRect().adjusted(1, 1, -1, -1), cut_));
  painter->setPen(QPen(inlayColor_, 1.5));
  painter->setBrush(Qt::NoBrush);
  painter->drawPolygon(CutCorners(boundingRect().adjusted(7, 7, -7, -7), cut_ - 3));
}

Picture::Picture(QQuickItem* parent) : Painted(parent) {
  connect(this, &Picture::changed, this, [this] {
    const QSizeF natural = Pictures::NaturalSize(address_.toStdString());
    setImplicitSize(natural.width(), natural.height());
    update();
  });
}

void Picture::paint(QPainter* painter) {
  const std::string address = address_.toStdString();
  const QSizeF natural = Pictures::NaturalSize(address);
  if (natural.isEmpty()) return;
  QRectF target({}, natural.scaled(size(), static_cast<Qt::AspectRatioMode>(fillMode_)));
  target.moveCenter(boundingRect().center());
  // Copied pixel for pixel, as resampling would soften the lines.
  const QRect pixels = painter->deviceTransform().mapRect(target).toRect();
  const QImage image = Pictures::Render(address, pixels.size());
  painter->setWorldTransform(painter->deviceTransform().inverted(), true);
  painter->drawImage(pixels.topLeft(), mirror_ ? image.mirrored(true, false) : image);
}

}  // namespace kalvor
