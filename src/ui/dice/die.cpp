/*
 * Models a die and paints it with plain 2D drawing. RotationFor gives the turn that puts a face on
 * top, and its inverse tells where that face points on the unturned die; TopFace and VisibleFaces
 * both build on this. Draw collects the faces turned to the viewer, paints them as one rounded
 * body, first larger in ink and then in bone, and lays the flat faces with their pips over it.
 */
#include "ui/dice/die.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace kalvor::Die {
namespace {

constexpr QVector3D kUp(0, 1, 0);
// For faces 1 to 6 in order. Opposite faces add up to seven, and an unturned die has its 3 on top.
constexpr QVector3D kEulerAngles[kFaces] = {{0, 0, -90}, {-90, 0, 0}, {0, 0, 0}, {-180, 0, 0}, {90, 0, 0}, {0, 0, 90}};

constexpr QRgb kBone = 0xFFFBEE;
constexpr QRgb kShade = 0xB9A67E;
constexpr QRgb kInk = 0x23282D;
constexpr QRgb kCinnabar = 0xB23A2E;

// Lengths are in half edges. The cube is a smaller one, grown by the radius of its rounded edges.
constexpr double kRounding = 0.24;
constexpr double kCore = 1 - kRounding;
constexpr double kOutline = 0.045;
// A corner of the core is 0.76 × √3 ≈ 1.32 from the centre; with 0.24 of rounding and 0.045 of
// outline that makes about 1.60, so no turn reaches past this.
constexpr double kReach = 1.65;

// The pips' places on a grid of three by three, a bit for each.
constexpr unsigned kPips[kFaces] = {0b000'010'000, 0b100'000'001, 0b100'010'001,
                                    0b101'000'101, 0b101'010'101, 0b101'101'101};

// A face as the viewer sees it, with z pointing at him.
struct Face {
  int number;
  QVector3D normal, across, along;

  // From the face's own plane, lying that far from the centre, to the screen.
  QTransform Projection(double distance) const {
    // A parallel projection: z is dropped, and y changes sign because the screen's y points down.
    return {across.x(), -across.y(), along.x(), -along.y(), normal.x() * distance, -normal.y() * distance};
  }
};

std::vector<Face> VisibleFaces(const QQuaternion& rotation) {
  const QQuaternion view = QQuaternion::fromAxisAndAngle(1, 0, 0, 60) * QQuaternion::fromAxisAndAngle(kUp, 24);
  std::vector<Face> faces;
  for (int number = 1; number <= kFaces; ++number) {
    // Read from the right: from the top to the face's place on the die, then the die's own
    // rotation, then the viewer's slant.
    const QQuaternion turn = view * rotation * RotationFor(number).conjugated();
    const Face face{number, turn * kUp, turn * QVector3D(1, 0, 0), turn * QVector3D(0, 0, 1)};
    if (face.normal.z() > 0.01f) faces.push_back(face);
  }
  return faces;
}

void DrawBody(QPainter& painter, const std::vector<Face>& faces, const QColor& colour, double rounding) {
  // Half the pen's width falls outside the polygon, which grows the core by `rounding` and gives
  // it round corners.
  painter.setPen(QPen(colour, 2 * rounding, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour);
  for (const Face& face : faces)
    painter.drawPolygon(face.Projection(kCore).map(QPolygonF(QRectF(-kCore, -kCore, 2 * kCore, 2 * kCore))));
}

QColor Lit(float light) {
  const QColor dark(kShade), bright(kBone);
  return QColor::fromRgbF(std::lerp(dark.redF(), bright.redF(), light),
                          std::lerp(dark.greenF(), bright.greenF(), light),
                          std::lerp(dark.blueF(), bright.blueF(), light));
}

void DrawFace(QPainter& painter, const Face& face) {
  QPainterPath flat, pips;
  flat.addRoundedRect(-0.8, -0.8, 1.6, 1.6, 0.2, 0.2);
  const double radius = face.number == 1 ? 0.36 : 0.17;
  for (int place = 0; place < 9; ++place) {
    const QPoint fromCentre(place % 3 - 1, place / 3 - 1);
    // The lowest bit is place 0, at (-1, -1). For a 3, 0b100'010'001 sets places 0, 4 and 8, a
    // diagonal.
    if (kPips[face.number - 1] >> place & 1) pips.addEllipse(QPointF(fromCentre) * 0.45, radius, radius);
  }
  // A face lying on top reaches 0.25 + 0.76, just over 1, and one turned from the light can fall
  // below 0, while Lit blends from 0 to 1.
  const float light = std::clamp(QVector3D::dotProduct(face.normal, {-0.25f, 0.5f, 0.88f}), 0.0f, 1.0f);
  const QTransform projection = face.Projection(0.97);
  painter.fillPath(projection.map(flat), Lit(light));
  // Chinese dice have their one and their four in red.
  painter.fillPath(projection.map(pips), QColor(face.number == 1 || face.number == 4 ? kCinnabar : kInk));
}

}  // namespace

// The face indexes the table directly, so it must be 1 to 6.
QQuaternion RotationFor(int face) { return QQuaternion::fromEulerAngles(kEulerAngles[face - 1]); }

int TopFace(const QQuaternion& rotation) {
  const auto height = [&](int face) { return (rotation * RotationFor(face).conjugated() * kUp).y(); };
  return std::ranges::max({1, 2, 3, 4, 5, 6}, {}, height);
}

void Draw(QPainter& painter, const QRectF& bounds, const QQuaternion& rotation) {
  const std::vector<Face> faces = VisibleFaces(rotation);
  // Painter units for one half edge: bounds of 66 give 66 / 2 / 1.65 = 20.
  const double unit = std::min(bounds.width(), bounds.height()) / 2 / kReach;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(bounds.center());
  painter.scale(unit, unit);
  DrawBody(painter, faces, kInk, kRounding + kOutline);
  DrawBody(painter, faces, Lit(0.55f), kRounding);
  for (const Face& face : faces) DrawFace(painter, face);
  painter.restore();
}

}  // namespace kalvor::Die
