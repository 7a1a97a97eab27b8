/*
 * Places an object by its distance from the edges or the centre of its parent. The corner
 * functions and SetCenter all end in LeftTop, after Room has given the space that the object
 * leaves free in the parent. FollowParent also sizes the object, and does so again whenever the
 * parent's width or height changes.
 */
#include "engine/scene/canvas_util.hpp"

#include <QQuickItem>

#include "engine/scene/stage.hpp"

namespace kalvor::CanvasUtil {
namespace {

void FollowParent(const SceneObject& rect, QSizeF (*sizeWithin)(QSizeF parent)) {
  if (!rect) return;
  const auto fit = [rect, sizeWithin] { SetCenter(rect.SetSize(sizeWithin(rect.Parent().Size())), 0, 0); };
  // The signals are those of the present parent, so attach the object first. Its own item is the
  // context, which ends the connections when it is deleted.
  QObject::connect(rect.Parent().Item(), &QQuickItem::widthChanged, rect.Item(), fit);
  QObject::connect(rect.Parent().Item(), &QQuickItem::heightChanged, rect.Item(), fit);
  fit();
}

QSizeF Room(const SceneObject& rect) { return rect.Parent().Size() - rect.Size(); }

}  // namespace

void SetMax(const SceneObject& rect) {
  FollowParent(rect, [](QSizeF parent) { return parent; });
}

void SetDesignSize(const SceneObject& rect) {
  FollowParent(rect, [](QSizeF parent) {
    // A parent 2400 wide gives 2100.
    return QSizeF(std::clamp<double>(parent.width(), Stage::kDesignSize.width(), TemConfig::DesignWidth),
                  TemConfig::DesignHeight);
  });
}

void LeftTop(const SceneObject& rect, double left, double top) { rect.SetPosition({left, top}); }

void LeftBottom(const SceneObject& rect, double left, double bottom) {
  LeftTop(rect, left, Room(rect).height() - bottom);
}

void RightTop(const SceneObject& rect, double right, double top) { LeftTop(rect, Room(rect).width() - right, top); }

void RightBottom(const SceneObject& rect, double right, double bottom) {
  RightTop(rect, right, Room(rect).height() - bottom);
}

void SetCenter(const SceneObject& rect, double x, double y) {
  // In a parent 2100 wide, an object of 1920 has 180 to spare, so its left edge lands at 90 + x.
  LeftTop(rect.SetScale(1).SetRotation(0), Room(rect).width() / 2 + x, Room(rect).height() / 2 + y);
}

}  // namespace kalvor::CanvasUtil
