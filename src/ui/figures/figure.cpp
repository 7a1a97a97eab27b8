/*
 * Keeps a role's picture in step with the game clock, its properties and its size on screen. Each
 * such change, and the frame loop in Animate when NeedsRedrawing agrees, goes through Invalidate,
 * which marks the picture stale and asks for a polish. updatePolish then draws image_ and
 * imageRect_, and updatePaintNode turns them into a texture node. Poses are worked out from start
 * times when asked for, so Play only records what began and when.
 */
#include "ui/figures/figure.hpp"

#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

#include "engine/core/game_clock.hpp"
#include "ui/figures/rig.hpp"

namespace kalvor {
namespace {

constexpr double kBlendSeconds = 0.12;
// Breathing is slow enough to be drawn this seldom, which is most of what makes a crowd cheap.
constexpr double kIdleInterval = 1.0 / 12;
constexpr double kStrideInterval = 1.0 / 30;
constexpr double kWidthToHeight = 0.6;

// Parts are rasterised anew for each size, so a zoom goes in steps and is scaled in between.
bool IsClose(double scale, double other) { return std::abs(scale - other) <= 0.12 * other; }

}  // namespace

Figure::Figure(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  setImplicitSize(kPuppetHeight * kWidthToHeight, kPuppetHeight);
  setTransformOrigin(Bottom);
  connect(this, &Figure::avatarChanged, this, &Figure::Dress);
  connect(this, &Figure::looksChanged, this, &Figure::Invalidate);
  connect(this, &QQuickItem::widthChanged, this, &Figure::Invalidate);
  connect(this, &QQuickItem::heightChanged, this, &Figure::Invalidate);
  // tasks_ is the last member declared, so it is destroyed before the fields that Animate reads.
  tasks_.Run([this] { return Animate(); }).Forget();
}

Figure::Figure(std::string_view avatar, double height, QQuickItem* parent) : Figure(parent) {
  setSize({height * kWidthToHeight, height});
  SetAvatar(avatar);
}

// Going through the property emits avatarChanged, which runs Dress; writing avatarName_ directly
// would leave the old avatar_ and puppet_ in place.
void Figure::SetAvatar(std::string_view name) { setProperty("avatar", QString::fromUtf8(QByteArrayView(name))); }

void Figure::Dress() {
  avatar_ = Avatars::Get(avatarName_.toStdString());
  puppet_.reset();
  // The offset runs from 0 to 2.399 seconds, one idle cycle of 2.4. The fixed seed gives a name
  // the same offset each time: a hash of 5000 leaves 200, or 0.2 seconds.
  offbeat_ = static_cast<double>(qHash(avatarName_, 0) % 2400) / 1000;
  Invalidate();
}

void Figure::Play(Motion motion) {
  if (IsGesture(motion) ? IsFall(state_) : motion == state_) return;
  // Must come before the fields below change, since CurrentPose reads them to find the pose to
  // blend from.
  blendFrom_ = CurrentPose();
  blendStart_ = GameClock::Time();
  if (IsGesture(motion)) {
    gesture_ = motion;
    gestureStart_ = GameClock::Time();
    return;
  }
  // Coming to a stand lets a blow finish; anything else cuts it short.
  if (motion != Motion::Idle) gesture_.reset();
  state_ = motion;
  stateStart_ = GameClock::Time();
}

Motion Figure::Showing() const {
  // A finished gesture is not cleared but simply outlived, and the state shows again at the point
  // its own clock has reached.
  return gesture_ && GameClock::Time() - gestureStart_ < Duration(*gesture_) ? *gesture_ : state_;
}

Pose Figure::CurrentPose() const {
  const double now = GameClock::Time();
  const Motion motion = Showing();
  const double start = IsGesture(motion) ? gestureStart_ : stateStart_;
  const double idleTime = still_ ? 0 : now + offbeat_;
  const Pose pose = PoseAt(avatar_, motion, motion == Motion::Idle ? idleTime : now - start);
  if (!blendStart_) return pose;
  return Blend(blendFrom_, pose, std::clamp((now - *blendStart_) / kBlendSeconds, 0.0, 1.0));
}

QPointF Figure::Face() const {
  const QPointF face = Assemble(avatar_, PoseAt(avatar_, Motion::Idle, 0)).face * height() / kPuppetHeight;
  return LocalFeet() + QPointF(mirror_ ? -face.x() : face.x(), face.y());
}

bool Figure::contains(const QPointF& point) const {
  if (image_.isNull()) return QQuickItem::contains(point);
  const QPointF pixel = (point - imageRect_.topLeft()) * image_.width() / imageRect_.width();
  const double slack = image_.height() * 0.04;
  for (const QPointF offset : {QPointF(0, 0), QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)}) {
    const QPoint probe = (pixel + offset * slack).toPoint();
    // The threshold lies above the ground shadow's alpha of 48, so a click on the shadow misses.
    // The validity test must come first, as a probe may fall outside the image.
    if (image_.valid(probe) && qAlpha(image_.pixel(probe)) > 128) return true;
  }
  return false;
}

Task<> Figure::Animate() {
  for (;;) {
    co_await NextFrame();
    if (isVisible() && NeedsRedrawing()) Invalidate();
  }
}

bool Figure::NeedsRedrawing() const {
  if (!IsClose(ScreenScale(), drawnScale_)) return true;
  const double now = GameClock::Time();
  if (portrait_ || now == drawnAt_) return false;
  // Measured from the last drawing, not from now, so that one more drawing follows the end and
  // shows the settled pose. The blend and the fall below do the same.
  if (gesture_ && drawnAt_ < gestureStart_ + Duration(*gesture_)) return true;
  if (blendStart_ && drawnAt_ < *blendStart_ + kBlendSeconds) return true;
  if (IsFall(state_)) return drawnAt_ < stateStart_ + Duration(state_);
  if (state_ == Motion::Idle && still_) return false;
  const double interval = state_ == Motion::Idle ? kIdleInterval : kStrideInterval;
  const auto beat = [&](double time) { return std::floor((time + offbeat_) / interval); };
  // Redraws when a beat has passed: idle with no offset, 0.08 seconds is in beat 0 and 0.09 in
  // beat 1.
  return beat(now) != beat(drawnAt_);
}

double Figure::ScreenScale() const {
  const double onCanvas = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length();
  return std::clamp(onCanvas * (window() ? window()->effectiveDevicePixelRatio() : 1), 0.1, 4.0);
}

void Figure::Invalidate() {
  stale_ = true;
  polish();
}

void Figure::updatePolish() {
  // Rebuilding a layout polishes everything in it, changed or not.
  if (!std::exchange(stale_, false)) return;
  drawnAt_ = GameClock::Time();
  drawnScale_ = ScreenScale();
  imageIsNew_ = true;
  update();
  if (avatarName_.isEmpty() || height() < 1 || width() < 1) {
    image_ = {};
  } else if (portrait_) {
    const double side = std::min(width(), height());
    image_ = DrawPortrait(avatar_, qCeil(side * drawnScale_)).mirrored(mirror_, false);
    imageRect_ = {(width() - side) / 2, (height() - side) / 2, side, side};
  } else {
    const double unit = height() / kPuppetHeight;
    // A puppet made at 1.3 pixels per unit serves from 1.144 to 1.456, keeping its rasterised
    // parts.
    if (!puppet_ || !IsClose(unit * drawnScale_, puppet_->PixelsPerUnit()))
      puppet_ = std::make_unique<Puppet>(avatar_, unit * drawnScale_);
    const PuppetImage drawing = puppet_->Draw(CurrentPose(), mirror_, shadow_);
    // Uses the puppet's own scale, not the wanted one, so a reused puppet still comes out at the
    // item's exact size.
    const double pixel = unit / puppet_->PixelsPerUnit();
    image_ = drawing.image;
    imageRect_ = {LocalFeet() + QPointF(drawing.corner) * pixel, QSizeF(image_.size()) * pixel};
  }
}

QSGNode* Figure::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // Returning null for an empty image takes the figure off the scene, and the old node has to be
  // deleted here.
  if (image_.isNull()) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<QSGImageNode*>(old) : window()->createImageNode();
  if (std::exchange(imageIsNew_, false) || !old) {
    node->setTexture(window()->createTextureFromImage(image_));
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(image_.rect());
    node->setRect(imageRect_);
  }
  return node;
}

}  // namespace kalvor
