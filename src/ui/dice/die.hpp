#pragma once

#include <QQuaternion>
#include <QRectF>

class QPainter;

// A die as a cube in space, with y pointing up from the table.
namespace kalvor::Die {

inline constexpr int kFaces = 6;

// The rotation that brings a face, 1 to 6, to the top.
QQuaternion RotationFor(int face);
int TopFace(const QQuaternion& rotation);

// Seen from above at a slant. However it is turned, it stays inside `bounds`.
void Draw(QPainter& painter, const QRectF& bounds, const QQuaternion& rotation);

}  // namespace kalvor::Die
