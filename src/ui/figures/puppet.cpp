/*
 * Composes sprites into pictures of a whole figure. Draw asks Assemble where each part goes,
 * measures how far the parts and shadow reach, and paints them into an image just large enough,
 * with a corner that tells where it lies from the feet. DrawStanding and DrawPortrait each use a
 * Puppet for one drawing at rest and place it in a square by that corner.
 */
#include "ui/figures/puppet.hpp"

#include <QPainter>

#include "ui/figures/motion.hpp"
#include "ui/figures/rig.hpp"

namespace kalvor {
namespace {

// Parts are rasterised finer than they are shown, or turning them would blur their outlines.
constexpr double kOversampling = 1.75;

QImage Blank(QSize size) {
  // A new QImage holds undefined pixels until it is filled.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

// The avatar parameter has been moved from by the time parts_ is built, so parts_ reads the
// member, which must stay declared before it.
Puppet::Puppet(Avatar avatar, double pixelsPerUnit)
    : avatar_(std::move(avatar)),
      pixelsPerUnit_(pixelsPerUnit),
      parts_(avatar_, pixelsPerUnit * avatar_.build.size * kOversampling) {}

PuppetImage Puppet::Draw(const Pose& pose, bool mirrored, bool withShadow) {
  const Assembly assembly = Assemble(avatar_, pose);
  // Mirroring is a negative x scale about the feet, so a figure turns round without shifting its
  // stand.
  const QTransform toPixels = QTransform::fromScale(mirrored ? -pixelsPerUnit_ : pixelsPerUnit_, pixelsPerUnit_);
  const QPointF radii(assembly.shadowRadius, 8);
  const QRectF shadow =
      withShadow ? toPixels.mapRect(QRectF(assembly.shadow - radii, assembly.shadow + radii)) : QRectF();

  QRectF extent = shadow;
  for (const Placement& part : assembly.parts)
    extent |= (part.transform * toPixels).mapRect(parts_.Get(part.ids).bounds);
  // Rounds outwards to whole pixels, so no edge is cut off and the corner can be an integer point.
  const QRect pixels = extent.toAlignedRect();
  if (pixels.isEmpty()) return {};

  PuppetImage drawing{Blank(pixels.size()), pixels.topLeft()};
  const QTransform toImage = QTransform::fromTranslate(-pixels.left(), -pixels.top());
  QPainter painter(&drawing.image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(35, 40, 45, 48));
  painter.drawEllipse(toImage.mapRect(shadow));
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  for (const Placement& part : assembly.parts) {
    const Sprite& sprite = parts_.Get(part.ids);
    if (sprite.image.isNull()) continue;
    // Read from left to right: the part's place in the puppet, then pixels about the feet, then
    // the image with its corner at 0, 0.
    painter.setTransform(part.transform * toPixels * toImage);
    painter.drawImage(sprite.bounds, sprite.image);
  }
  return drawing;
}

QImage DrawStanding(const Avatar& avatar, int side) {
  // Leaves a fifth of headroom: with a build.size of 1 and a side of 240 the scale is 1, a normal
  // person takes 200 pixels, and the feet stand 230 down.
  const double scale = side / (kPuppetHeight * 1.2 * avatar.build.size);
  const PuppetImage drawing = Puppet(avatar, scale).Draw(PoseAt(avatar, Motion::Idle, 0), false, true);
  QImage image = Blank({side, side});
  QPainter(&image).drawImage(QPoint(side / 2, side * 96 / 100) + drawing.corner, drawing.image);
  return image;
}

QImage DrawPortrait(const Avatar& avatar, int side) {
  const Pose pose = PoseAt(avatar, Motion::Idle, 0);
  const double scale = side / (112 * avatar.build.size * avatar.build.head);
  const PuppetImage drawing = Puppet(avatar, scale).Draw(pose, false, false);
  // Needs the same pose and scale as the drawing, since it is subtracted below to bring the face
  // to the middle, 48 hundredths down.
  const QPoint face = (Assemble(avatar, pose).face * scale).toPoint();

  QImage picture = Blank({side, side});
  {
    QLinearGradient sky(0, 0, 0, side);
    sky.setColorAt(0, QColor("#BFD2CE"));
    sky.setColorAt(1, QColor("#F3EBD5"));
    // The inner block ends this painter before the picture is used as a brush.
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), sky);
    painter.drawImage(QPoint(side / 2, side * 48 / 100) - face + drawing.corner, drawing.image);
  }
  QImage medallion = Blank({side, side});
  const double rim = side * 0.03;
  QPainter painter(&medallion);
  painter.setRenderHint(QPainter::Antialiasing);
  // Filling with the picture as a brush crops it to the disc, leaving the corners clear.
  painter.setBrush(picture);
  painter.setPen(QPen(QColor("#B98F3C"), rim));
  // The pen straddles the outline, so at a side of 100 the rim covers 1.5 to 4.5 pixels from the
  // edge and is not clipped.
  painter.drawEllipse(QRectF(rim, rim, side - 2 * rim, side - 2 * rim));
  return medallion;
}

}  // namespace kalvor
