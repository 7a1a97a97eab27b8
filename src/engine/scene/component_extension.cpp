/*
 * Changes one coordinate of a two-part property by reading both parts, replacing one and writing
 * both back. Each Pair constant holds the read and write functions for one property, and the
 * public setters hand a Pair and a QPointF accessor to Set or Add. Scale goes through a transform
 * object added to the item, while LookAt2D sets the rotation directly.
 */
#include "engine/scene/component_extension.hpp"

#include <QLineF>
#include <QMatrix4x4>
#include <QQuickItem>
#include <QtMath>
#include <cmath>

namespace kalvor::ComponentExtension {
namespace {

// An item's own scale is the same along both axes.
class Stretch : public QQuickTransform {
 public:
  // Finds the item's Stretch among its children or makes one, so repeated calls share a single
  // transform. Even reading the factors creates it. The item is its QObject parent and deletes it.
  static Stretch& Of(QQuickItem& item) {
    for (QObject* child : item.children())
      if (auto* stretch = dynamic_cast<Stretch*>(child)) return *stretch;
    return *new Stretch(item);
  }

  QPointF Factors() const { return factors_; }
  void SetFactors(QPointF factors) {
    factors_ = factors;
    update();
  }

  void applyTo(QMatrix4x4* matrix) const override {
    // The cast holds because the constructor accepts nothing but a QQuickItem as parent.
    const QVector3D middle(static_cast<QQuickItem*>(parent())->boundingRect().center());
    // The last call acts on a point first: move the middle to the origin, scale, move back. With a
    // width of 100 and a factor of 2, x = 0 goes to -50, -100 and then -50, while x = 50 stays.
    matrix->translate(middle);
    matrix->scale(static_cast<float>(factors_.x()), static_cast<float>(factors_.y()));
    matrix->translate(-middle);
  }

 private:
  explicit Stretch(QQuickItem& item) : QQuickTransform(&item) {
    appendToItem(&item);
    // The middle depends on the size, so a resized item needs the matrix worked out again.
    connect(&item, &QQuickItem::widthChanged, this, &Stretch::update);
    connect(&item, &QQuickItem::heightChanged, this, &Stretch::update);
  }

  QPointF factors_{1, 1};
};

struct Pair {
  QPointF (*read)(const SceneObject&);
  void (*write)(const SceneObject&, QPointF);
};
using Axis = qreal& (QPointF::*)();

// Position is relative to the parent, so the parent does the conversion both ways.
constexpr Pair kPosition{
    [](const SceneObject& object) { return object.Parent().ToCanvas(object.Position()); },
    [](const SceneObject& object, QPointF point) { object.SetPosition(object.Parent().FromCanvas(point)); }};
constexpr Pair kLocalPosition{[](const SceneObject& object) { return object.Position(); },
                              [](const SceneObject& object, QPointF point) { object.SetPosition(point); }};
constexpr Pair kLocalScale{
    [](const SceneObject& object) { return Stretch::Of(*object.Item()).Factors(); },
    [](const SceneObject& object, QPointF factors) { Stretch::Of(*object.Item()).SetFactors(factors); }};

void Set(const SceneObject& object, const Pair& pair, Axis axis, double value) {
  if (!object) return;
  QPointF both = pair.read(object);
  (both.*axis)() = value;
  pair.write(object, both);
}

void Add(const SceneObject& object, const Pair& pair, Axis axis, double by) {
  // Checked here as well as in Set, because the read comes before Set is called. For a scale this
  // adds to the factor: 1 and 0.5 give 1.5, and another 0.5 gives 2.
  if (object) Set(object, pair, axis, (pair.read(object).*axis)() + by);
}

}  // namespace

void SetPositionX(const SceneObject& object, double x) { Set(object, kPosition, &QPointF::rx, x); }
void SetPositionY(const SceneObject& object, double y) { Set(object, kPosition, &QPointF::ry, y); }
void AddPositionX(const SceneObject& object, double by) { Add(object, kPosition, &QPointF::rx, by); }
void AddPositionY(const SceneObject& object, double by) { Add(object, kPosition, &QPointF::ry, by); }

void SetLocalPositionX(const SceneObject& object, double x) { Set(object, kLocalPosition, &QPointF::rx, x); }
void SetLocalPositionY(const SceneObject& object, double y) { Set(object, kLocalPosition, &QPointF::ry, y); }
void AddLocalPositionX(const SceneObject& object, double by) { Add(object, kLocalPosition, &QPointF::rx, by); }
void AddLocalPositionY(const SceneObject& object, double by) { Add(object, kLocalPosition, &QPointF::ry, by); }

void SetLocalScaleX(const SceneObject& object, double x) { Set(object, kLocalScale, &QPointF::rx, x); }
void SetLocalScaleY(const SceneObject& object, double y) { Set(object, kLocalScale, &QPointF::ry, y); }
void AddLocalScaleX(const SceneObject& object, double by) { Add(object, kLocalScale, &QPointF::rx, by); }
void AddLocalScaleY(const SceneObject& object, double by) { Add(object, kLocalScale, &QPointF::ry, by); }

void LookAt2D(const SceneObject& object, QPointF target) {
  const QLineF sight(object.Center(), object.Parent().FromCanvas(target));
  // A target on the centre gives no direction, so the rotation stays. With y pointing down, a
  // target straight below gives 90 degrees.
  if (!sight.isNull()) object.SetRotation(qRadiansToDegrees(std::atan2(sight.dy(), sight.dx())));
}

}  // namespace kalvor::ComponentExtension
