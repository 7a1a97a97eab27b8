#pragma once

#include "ui/figures/avatar.hpp"
#include "ui/figures/pose.hpp"

namespace kalvor {

enum class Motion {
  // States, kept until another is asked for.
  Idle,
  Walk,
  Run,
  Victory,
  FallBack,
  FallForward,
  // Gestures, played once over the state. A blow lands at kStrikeImpact.
  Strike,  // whichever of the next three suits the weapon
  Slash,
  Thrust,
  Punch,
  Kick,
  Cast,
  Dodge,
  Flinch,
  Jump,
  Talk,
};

// Seconds from the start of a blow to the moment it lands.
constexpr double kStrikeImpact = 0.34;

constexpr bool IsGesture(Motion motion) { return motion >= Motion::Strike; }
constexpr bool IsFall(Motion motion) { return motion == Motion::FallBack || motion == Motion::FallForward; }

// Backward or forward, with equal chance.
Motion RandomFall();

// Seconds that a gesture or a fall takes, or one cycle of another state.
double Duration(Motion motion);

// The avatar's pose `time` seconds into the motion.
Pose PoseAt(const Avatar& avatar, Motion motion, double time);

}  // namespace kalvor
