/*
 * Works out the pose of an avatar at a given time into a motion. PoseAt turns the time into a
 * share of the motion's Duration and hands it to BeastAt or PersonAt. Those either follow a table
 * of key poses, for gestures and falls, or compute a cycle from sines, for standing, walking,
 * running and victory. A person's motions start from the guard that suits the weapon, found by
 * GripOf, while a beast's start from all fours. Nothing is remembered between calls, so the same
 * arguments give the same pose.
 */
#include "ui/figures/motion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/core/random.hpp"

namespace kalvor {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kBlowDuration = 0.6;
// The share at which the blow's key stands: 0.34 / 0.6, about 0.567. It matches kStrikeImpact in
// seconds only for motions that last kBlowDuration.
constexpr double kImpact = kStrikeImpact / kBlowDuration;

// A pose that a motion passes through, at a share of its duration.
struct Key {
  // Above 0 and rising through a table, since Follow divides by the gap between neighbouring keys.
  double at;
  Pose pose;
};

// clang-format off
//                                  x    y lean  nod  lead arm  rear arm weapon lead foot rear foot flow topple pain
constexpr Pose kBladeGuard =     {  0,   3,   2,  -1,  34,  50, -24,  44,   38,  15,   0, -16,   0,   0,   0, 0};
constexpr Pose kPoleGuard =      {  0,   2,   0,   0,  42,  42, -22,  36,    9,  14,   0, -14,   0,   0,   0, 0};
constexpr Pose kFistGuard =      {  0,   8,   6,  -5,  58,  62, -12, 108,    0,  22,   0, -22,   0,   0,   0, 0};
constexpr Pose kHolding =        {  0,   1,  -1,   0,  36,  66, -14,  30,   12,  11,   0, -11,   0,   0,   0, 0};
// Wind-up until 0.216 seconds, impact at 0.34, a nearly still hold until 0.456, then back to the
// guard by 0.6. The other weapon blows and the kick share this shape.
constexpr Key kSlash[] = {
    {0.36,                       { -9,   4, -13,   4, 150,  34, -46,  30,  -62,  15,   7, -20,   0,  -8,   0, 0}},
    {kImpact,                    { 22,  15,  24, -13,  92,   6, -62,  14,  112,  50,   0, -22,   0,  30,   0, 0}},
    {0.76,                       { 22,  16,  26, -13,  66,   4, -66,  14,  128,  50,   0, -22,   0,  16,   0, 0}}};
constexpr Key kThrust[] = {
    {0.38,                       {-13,   9,  -8,   5, -16,  96, -30,  80,   84,  15,   0, -24,   0,  -8,   0, 0}},
    {kImpact,                    { 26,  17,  17, -13, 106,   0, -78,  -8,   90,  56,   0, -20,   0,  34,   0, 0}},
    {0.76,                       { 26,  17,  16, -12, 103,   2, -74,  -6,   91,  56,   0, -20,   0,  16,   0, 0}}};
constexpr Key kPunch[] = {
    {0.38,                       {-11,  13, -10,   7,  76,  30, -62, 116,   30,  22,   0, -24,   0,  -8,   0, 0}},
    {kImpact,                    { 27,  16,  24, -17, 116,   0, -42, 112,   60,  54,   0, -18,   0,  30,   0, 0}},
    {0.76,                       { 27,  16,  22, -15, 112,   4, -40, 112,   60,  54,   0, -18,   0,  14,   0, 0}}};
constexpr Key kKick[] = {
    {0.34,                       { -4,  15,  10,  -6,  30,  80, -30,  90,   20,  16,   0, -16,   0,  -6,   0, 0}},
    {kImpact,                    { 22, -26, -26,  18, 120,  50, -80,  20,  -20,  84,  92,  10,  50,  36,   0, 0}},
    {0.76,                       { 22, -22, -22,  16, 110,  50, -74,  20,  -14,  80,  80,   8,  44,  20,   0, 0}}};
constexpr Key kCast[] = {
    {0.28,                       { -3,  12,   7,   8,  24,  96,  20, 104,    6,  20,   0, -20,   0,  -6,   0, 0}},
    {kImpact,                    {  0,  -9,  -7,  -9, 122,  20, -84, -26,   14,  12,  14, -12,   9,  40,   0, 0}},
    {0.8,                        {  0,  -7,  -6,  -8, 118,  20, -80, -22,   14,  12,  12, -12,   7,  26,   0, 0}}};
constexpr Key kDodge[] = {
    {0.3,                        {-44,  -6, -28,  12,  62,  50, -64,  30,   30, -12,  22, -56,  12, -22,   0, 0}},
    {0.62,                       {-48,  14, -10,   6,  50,  50, -50,  30,   36, -16,   0, -68,   0,  -8,   0, 0}}};
// Pain is blended like a joint, so the wince, which shows above one half, lasts from about share
// 0.1 to 0.8, or 0.04 to 0.32 seconds of the 0.4.
constexpr Key kFlinch[] = {
    {0.2,                        {-17,   6, -22, -14,  70,  30,  24,  40,   20,  10,   9, -26,   0, -22,   0, 1}},
    {0.6,                        {-12,   9,  -8,   7,  44,  40,   6,  60,   44,  10,   0, -26,   0,  -8,   0, 1}}};
// y points downwards, so the positive values crouch before and after the leap and -48 is its
// height, reached at 0.4 of 0.8 seconds.
constexpr Key kJump[] = {
    {0.2,                        {  0,  17,  12,  -6,  10,  40, -40,  30,   50,  15,   0, -15,   0,  -4,   0, 0}},
    {0.5,                        {  0, -48,  -4,  -5, 110,  20, -84,  10,   30,  18,  76, -14,  60,  34,   0, 0}},
    {0.82,                       {  0,  14,   9,  -3,  44,  40, -40,  30,   44,  15,   0, -15,   0,  14,   0, 0}}};
constexpr Key kTalk[] = {
    {0.3,                        {  1,   1,   4,   6,  40,  50,  26,  76,   24,  13,   0, -13,   0,   2,   0, 0}},
    {0.65,                       {  0,   1,  -3,  -6,  38,  50, -34,  84,   24,  13,   0, -13,   0,   4,   0, 0}}};
// Negative topple falls backwards. The body lands at -88, bounces to -80 and settles at -87, and
// the key at 1 keeps it there.
constexpr Key kFallBack[] = {
    {0.25,                       {-10,   2, -20, -16,  90,  20,  50,  30,   10,  18,  16, -16,   0, -20, -12, 1}},
    {0.7,                        {  0,   0,   0,   8,  70,  20,  40,  20,   60,  26,  16,   6,   4, -20, -88, 1}},
    {0.84,                       {  0,   0,   4,  12,  50,  20,  20,  20,  120,  30,  20,  10,   6, -30, -80, 1}},
    {1,                          {  0,   0,   0,   8,  14,  10, -10,  10,  172,   8,  12,  -2,   0, -40, -87, 1}}};
constexpr Key kFallForward[] = {
    {0.35,                       {  2,  26,  22,  16,  20,  20,  14,  30,  110,  16,   0, -26,   0,   0,   0, 1}},
    {0.8,                        {  0,   0,   0, -12, 150,  14,  20,  10,   10,  -4,   6, -22,  12,  10,  88, 1}},
    {1,                          {  0,   0,   0, -14, 160,  10,  10,  10,    4,   0,   0, -10,   4, -30,  86, 1}}};
constexpr Pose kTriumph =        {  0,   0,  -6,  -8, 128,  22, -46,  92,   14,  15,   0, -15,   0,  14,   0, 0};

constexpr Pose kOnAllFours =     {  0,   0,   0,   0,  -4,   0,   6,   0,    0,   8,   0,  -6,   0,   0,   0, 0};
// For a beast the arm columns turn the forelegs and the foot columns swing the hind legs, so the
// same columns read differently from the tables above.
constexpr Key kPounce[] = {
    {0.36,                       {-14,   9,   9,   8,  34,   0,  42,   0,    0,  22,   0,  14,   0,  16,   0, 0}},
    {kImpact,                    { 38, -22, -18,  10,  62,   0,  84,   0,    0, -44,   0, -56,   0, -14,   0, 0}},
    {0.78,                       { 36,   2,   7,  12,  14,   0,  28,   0,    0, -16,   0, -26,   0,  10,   0, 0}}};
// The first key is also the stance that BeastAt breathes from in victory, so changing it changes
// both.
constexpr Key kRear[] = {
    {0.45,                       { -6, -16, -28, -22,  34,   0,  56,   0,    0, -20,   0, -30,   0,  20,   0, 0}},
    {0.75,                       { -6, -15, -26, -26,  50,   0,  36,   0,    0, -18,   0, -28,   0,  26,   0, 0}}};
constexpr Key kShyAway[] = {
    {0.35,                       {-46, -18,  -9,  -6,  36,   0,  46,   0,    0,  26,   0,  16,   0,  14,   0, 0}}};
constexpr Key kYelp[] = {
    {0.25,                       {-18,   3,  -8, -20,  22,   0,  32,   0,    0,  16,   0,   6,   0, -30,   0, 1}}};
constexpr Key kCollapse[] = {
    {0.3,                        { -8,  -6, -12, -20,  22,   0,  32,   0,    0,   4,   0,  -6,   0,  10,   0, 1}},
    {1,                          {  0,  38,   3,  26,  78,   0,  84,   0,    0, -80,   0, -86,   0, -34,   0, 1}}};
// clang-format on

// How a weapon is carried and struck with.
struct Grip {
  std::string_view weapon;
  // Refers to one of the guard constants above, which last as long as the program; a temporary
  // here would dangle.
  const Pose& guard;
  Motion strike;
};

constexpr Grip kBlade{"", kBladeGuard, Motion::Slash};
// A weapon that is not listed is carried and swung as kBlade, so only the exceptions need a row.
// Each strike must be a concrete blow and not Strike itself, or PersonAt would call itself without
// end.
constexpr Grip kGrips[] = {
    {"", kFistGuard, Motion::Punch},       {"staff", kPoleGuard, Motion::Slash},
    {"spear", kPoleGuard, Motion::Thrust}, {"glaive", kPoleGuard, Motion::Slash},
    {"cane", kPoleGuard, Motion::Slash},   {"dagger", kBladeGuard, Motion::Thrust},
    {"fan", kHolding, Motion::Thrust},     {"whisk", kHolding, Motion::Slash},
    {"ingot", kHolding, Motion::Punch},    {"bowl", kHolding, Motion::Punch},
    {"scroll", kHolding, Motion::Thrust},
};

const Grip& GripOf(const Avatar& avatar) {
  const auto* grip = std::ranges::find(kGrips, avatar.Choice("weapon"), &Grip::weapon);
  return grip == std::end(kGrips) ? kBlade : *grip;
}

// From rest through the keys, and back to rest unless the last key stands at the very end.
Pose Follow(std::span<const Key> keys, const Pose& rest, double share) {
  // The curve starts and ends each stretch at zero speed, so the motion slows into every key: a
  // quarter of the way gives 0.0625 * 2.5, about 0.16 of the change. The clamp holds the target
  // pose when share runs past the end.
  const auto ease = [share](const Key& from, const Key& to) {
    const double t = std::clamp((share - from.at) / (to.at - from.at), 0.0, 1.0);
    return Blend(from.pose, to.pose, t * t * (3 - 2 * t));
  };
  Key previous{0, rest};
  for (const Key& key : keys) {
    // A key at 1 is final and holds for any later share, which keeps the fallen down. Without this
    // test a share of 3 would pass to the closing line, where the stretch has no length, and end
    // up at rest.
    if (share <= key.at || key.at == 1) return ease(previous, key);
    previous = key;
  }
  return ease(previous, {1, rest});
}

// The chest moves first, the head and arms follow one radian later and the cloth two. In an idle
// cycle of 2.4 seconds one radian is about 0.38 seconds. The sines repeat, so phase may grow
// without limit.
Pose Breathe(Pose pose, double phase, double depth) {
  const double breath = std::sin(phase) * depth;
  const double after = std::sin(phase - 1) * depth;
  pose.y += 1.5 * breath;
  pose.nod += 1.4 * after;
  pose.leadElbow += 3 * after;
  pose.rearArm -= 2.5 * after;
  pose.weapon += 2 * after;
  pose.flow += 6 * std::sin(phase - 2) * depth;
  return pose;
}

// `pace` is 1 for a run.
Pose Stride(Pose pose, double phase, double pace) {
  const double swing = std::sin(phase) * pace;
  // The cosine is positive just while the sine rises, so each foot is off the ground while it
  // swings forwards and down while it moves back.
  const double lift = std::cos(phase) * pace;
  // The absolute value makes the hips bob twice a cycle, once for each step. In a run y goes from
  // -1 to 7, in puppet units downwards.
  pose.y = (5 - 8 * std::abs(std::cos(phase - 0.9))) * pace + 2;
  // Squaring the pace keeps a walk nearly upright: 0.55 gives about 5 degrees of lean against 17
  // for a run.
  pose.lean = 17 * pace * pace;
  pose.nod = -11 * pace * pace;
  // The weapon arm swings about its guard, so the grip stays recognisable, while the rear arm
  // gives its guard up. Each arm moves against the foot of its own side.
  pose.leadArm -= 16 * swing;
  pose.rearArm = -14 + 44 * swing;
  pose.rearElbow = 70 * pace;
  pose.weapon += 14 * pace - 5 * swing;
  pose.leadFoot = 3 + 33 * swing;
  pose.rearFoot = -3 - 33 * swing;
  pose.leadLift = std::max(0.0, 24 * lift);
  pose.rearLift = std::max(0.0, -24 * lift);
  pose.flow = 28 * pace + 7 * std::sin(2 * phase);
  return pose;
}

Pose Gallop(double phase, double pace) {
  // The lag sets one leg of a pair 0.7 radians behind the other. Forelegs and hind legs carry
  // opposite signs, so they reach apart and gather together: at the peak of a run the rear pair
  // stand at 52 and -48. Fields not named stay 0.
  const auto swing = [=](double lag) { return std::sin(phase - lag) * pace; };
  return {.y = -5 * pace - 6 * swing(0),
          .lean = 7 * swing(1.6),
          .nod = -6 * swing(1.6),
          .leadArm = 8 + 44 * swing(0.7),
          .rearArm = 8 + 44 * swing(0),
          .leadFoot = -8 - 40 * swing(0.7),
          .rearFoot = -8 - 40 * swing(0),
          .flow = 14 * swing(2)};
}

Pose PersonAt(const Grip& grip, Motion motion, double share) {
  const Pose& rest = grip.guard;
  switch (motion) {
    case Motion::Idle: return Breathe(rest, share * kTurn, 1);
    case Motion::Walk: return Stride(rest, share * kTurn, 0.55);
    case Motion::Run: return Stride(rest, share * kTurn, 1);
    // Starts from kTriumph and not from the guard, so the weapon is raised alike whatever it is.
    case Motion::Victory: return Breathe(kTriumph, share * kTurn, 1.8);
    case Motion::FallBack: return Follow(kFallBack, rest, share);
    case Motion::FallForward: return Follow(kFallForward, rest, share);
    // Strike resolves to the grip's own blow. The share carries over unchanged because Strike and
    // those blows have the same duration.
    case Motion::Strike: return PersonAt(grip, grip.strike, share);
    case Motion::Slash: return Follow(kSlash, rest, share);
    case Motion::Thrust: return Follow(kThrust, rest, share);
    case Motion::Punch: return Follow(kPunch, rest, share);
    case Motion::Kick: return Follow(kKick, rest, share);
    case Motion::Cast: return Follow(kCast, rest, share);
    case Motion::Dodge: return Follow(kDodge, rest, share);
    case Motion::Flinch: return Follow(kFlinch, rest, share);
    case Motion::Jump: return Follow(kJump, rest, share);
    case Motion::Talk: return Follow(kTalk, rest, share);
  }
  // Reached only by a value without a case above, which then stands in its guard.
  return rest;
}

Pose BeastAt(Motion motion, double share) {
  switch (motion) {
    case Motion::Idle: return Breathe(kOnAllFours, share * kTurn, 1);
    case Motion::Walk: return Gallop(share * kTurn, 0.45);
    case Motion::Run: return Gallop(share * kTurn, 1);
    case Motion::Victory: return Breathe(kRear[0].pose, share * kTurn, 2.5);
    case Motion::FallBack:
    case Motion::FallForward: return Follow(kCollapse, kOnAllFours, share);
    case Motion::Cast:
    case Motion::Talk: return Follow(kRear, kOnAllFours, share);
    case Motion::Dodge: return Follow(kShyAway, kOnAllFours, share);
    case Motion::Flinch: return Follow(kYelp, kOnAllFours, share);
    // Every blow a person would tell apart becomes the pounce, and so does Jump. As Jump lasts 0.8
    // seconds, its kImpact key comes at about 0.45 and not at 0.34.
    default: return Follow(kPounce, kOnAllFours, share);
  }
}

}  // namespace

Pose Blend(const Pose& from, const Pose& to, double share) {
  constexpr double Pose::* kJoints[] = {&Pose::x,        &Pose::y,         &Pose::lean,     &Pose::nod,
                                        &Pose::leadArm,  &Pose::leadElbow, &Pose::rearArm,  &Pose::rearElbow,
                                        &Pose::weapon,   &Pose::leadFoot,  &Pose::leadLift, &Pose::rearFoot,
                                        &Pose::rearLift, &Pose::flow,      &Pose::topple,   &Pose::pain};
  // Stops the build when a field is added to Pose but not to the list, which would otherwise stay
  // at its default in every blend.
  static_assert(sizeof(Pose) == std::size(kJoints) * sizeof(double));
  Pose pose;
  // Angles are blended as plain numbers, not the short way round: halfway from 170 to -170 is 0.
  // Keys must therefore be written so that the numbers run the way the limb should turn.
  for (const auto joint : kJoints) pose.*joint = std::lerp(from.*joint, to.*joint, share);
  return pose;
}

Motion RandomFall() { return ToolsShared::GetRandomInt(0, 1) == 0 ? Motion::FallBack : Motion::FallForward; }

double Duration(Motion motion) {
  switch (motion) {
    // Figure::Dress spreads its offsets over these 2.4 seconds, so the two numbers belong
    // together.
    case Motion::Idle: return 2.4;
    case Motion::Walk:
    case Motion::Jump: return 0.8;
    case Motion::Run:
    case Motion::Dodge: return 0.5;
    case Motion::Victory:
    case Motion::Talk: return 1;
    case Motion::FallBack:
    case Motion::FallForward: return 0.7;
    case Motion::Flinch: return 0.4;
    default: return kBlowDuration;
  }
}

Pose PoseAt(const Avatar& avatar, Motion motion, double time) {
  // Not limited to 1, since a state may last for many cycles. Walking for 1 second gives 1.25, the
  // same pose as 0.25, while the keyed motions hold their end.
  const double share = time / Duration(motion);
  return avatar.IsFourLegged() ? BeastAt(motion, share) : PersonAt(GripOf(avatar), motion, share);
}

}  // namespace kalvor
