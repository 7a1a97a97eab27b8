/*
 * Animates one die from its present rotation to the face asked for. RollDice tumbles the cube
 * about a random axis while lift and distance run out, then turns it toward the target frame by
 * frame. Each change goes through SetRotation, which keeps rotation_ and the painted cube in step,
 * so TopFace and the next throw start from what is shown.
 */
#include "ui/dice/dice_roller.hpp"

#include <QRandomGenerator>
#include <QtMath>

#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/tween.hpp"
#include "ui/dice/die.hpp"

namespace kalvor {
namespace {

constexpr double kTumbleTime = 0.5;
constexpr double kBounceTime = 0.9;
constexpr float kTumbleDegrees = 520;
constexpr double kEasingRate = 5;
constexpr double kRestingDegrees = 0.2;

// Not from the game's generators: how a throw looks must not change the run.
QVector3D RandomAxis() {
  const auto draw = [] { return static_cast<float>(QRandomGenerator::global()->bounded(2.0) - 1); };
  // The fixed z keeps the vector from having zero length, which could not be normalized.
  return QVector3D(draw(), draw(), -1).normalized();
}

double DegreesBetween(const QQuaternion& a, const QQuaternion& b) {
  // A quaternion and its negative are the same turn, hence the absolute value. Rounding can lift
  // the product above 1, where acos fails; the cut-off stands for about 0.16 degrees, already
  // under kRestingDegrees.
  const double dot = std::abs(QQuaternion::dotProduct(a, b));
  return dot > 0.999999 ? 0 : qRadiansToDegrees(2 * std::acos(dot));
}

}  // namespace

Task<> DiceRoller::RollDice(int faceNumber) {
  if (faceNumber < 1 || faceNumber > Die::kFaces) {
    LogUtils::LogError("Face number must be between 1 and 6.");
    co_return;
  }
  Tweens::To(Object().Set("lift", 1.0), "lift", 0.0, kBounceTime).SetEase(QEasingCurve::OutBounce);
  Tweens::To(Object().Set("distance", 1.0), "distance", 0.0, kBounceTime);
  const auto tumble = [this, axis = RandomAxis(), start = rotation_](double progress) {
    SetRotation(QQuaternion::fromAxisAndAngle(axis, kTumbleDegrees * static_cast<float>(progress)) * start);
  };
  co_await Tweens::Run(Object(), kTumbleTime, tumble).SetEase(QEasingCurve::Linear);

  const QQuaternion target = Die::RotationFor(faceNumber);
  while (DegreesBetween(rotation_, target) >= kRestingDegrees) {
    co_await NextFrame();
    // Covers a share of the remaining way: about 8% in a frame of 1/60 s, and all of it from 0.2 s
    // on, as nlerp stops at the target.
    SetRotation(QQuaternion::nlerp(rotation_, target, static_cast<float>(kEasingRate * GameClock::DeltaTime())));
  }
}

int DiceRoller::TopFace() const { return Die::TopFace(rotation_); }

void DiceRoller::SetRotation(const QQuaternion& rotation) {
  rotation_ = rotation;
  Part("cube").SetPainter([rotation](QPainter& painter, QSizeF size) { Die::Draw(painter, {{}, size}, rotation); });
}

}  // namespace kalvor
