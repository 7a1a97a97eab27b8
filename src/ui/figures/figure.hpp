#pragma once

#include <QQuickItem>
#include <memory>
#include <optional>

#include "engine/core/task.hpp"
#include "ui/figures/motion.hpp"
#include "ui/figures/puppet.hpp"

namespace kalvor {

// A role on screen, moving on the game clock. In a layout: `Figure { avatar: "swordsman"; height: 260 }`.
//
// The item's height is that of a person of normal build, and the feet stand at the middle of its bottom edge. Weapons,
// giants and lunges reach beyond the item. A portrait stays inside it.
class Figure : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString avatar MEMBER avatarName_ NOTIFY avatarChanged)
  // Faces left.
  Q_PROPERTY(bool mirror MEMBER mirror_ NOTIFY looksChanged)
  Q_PROPERTY(bool shadow MEMBER shadow_ NOTIFY looksChanged)
  // Does not breathe while idle, and so costs nothing from frame to frame.
  Q_PROPERTY(bool still MEMBER still_ NOTIFY looksChanged)
  // Head and shoulders in a round medallion.
  Q_PROPERTY(bool portrait MEMBER portrait_ NOTIFY looksChanged)

 public:
  explicit Figure(QQuickItem* parent = nullptr);
  Figure(std::string_view avatar, double height, QQuickItem* parent);

  void SetAvatar(std::string_view name);
  const Avatar& GetAvatar() const { return avatar_; }
  void FaceLeft(bool left) { setProperty("mirror", left); }
  bool FacesLeft() const { return mirror_; }

  // A state lasts until the next one, and asking for it again changes nothing. A gesture plays once, for
  // `Duration(motion)`, and gives way to the state; the fallen make none.
  void Play(Motion motion);
  Motion State() const { return state_; }
  // The gesture under way, or else the state.
  Motion Showing() const;

  // The point between the feet, within the parent.
  QPointF Feet() const { return position() + LocalFeet(); }
  void SetFeet(QPointF point) { setPosition(point - LocalFeet()); }
  // The middle of the face at rest, within the item.
  QPointF Face() const;

  // True on the body as it is drawn now, and close beside it.
  bool contains(const QPointF& point) const override;

 Q_SIGNALS:
  void avatarChanged();
  void looksChanged();

 protected:
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  Task<> Animate();
  bool NeedsRedrawing() const;
  void Invalidate();
  void Dress();
  Pose CurrentPose() const;
  QPointF LocalFeet() const { return {width() / 2, height()}; }
  double ScreenScale() const;

  QString avatarName_;
  bool mirror_ = false;
  bool shadow_ = true;
  bool still_ = false;
  bool portrait_ = false;

  Avatar avatar_;
  std::unique_ptr<Puppet> puppet_;
  QImage image_;
  QRectF imageRect_;
  bool stale_ = true;
  bool imageIsNew_ = false;
  double drawnAt_ = 0;
  double drawnScale_ = 0;

  double offbeat_ = 0;  // keeps a crowd from breathing, and being redrawn, all at once
  Motion state_ = Motion::Idle;
  double stateStart_ = 0;
  std::optional<Motion> gesture_;
  double gestureStart_ = 0;
  Pose blendFrom_;
  std::optional<double> blendStart_;

  TaskGroup tasks_;
};

}  // namespace kalvor
