#pragma once

namespace kalvor {

// Where every joint of a puppet stands. The puppet faces right; lengths are in puppet units (a person is 200 tall)
// and angles in degrees. A limb at 0 hangs straight down and a positive angle swings it forwards.
//
// A beast reads the same fields: its arms are its forelegs, and its feet swing its hind legs by that many degrees.
struct Pose {
  double x = 0;     // of the hips, forwards
  double y = 0;     // of the hips, downwards
  double lean = 0;  // of the torso, forwards
  double nod = 0;
  double leadArm = 0;  // the arm that holds the weapon
  double leadElbow = 0;
  double rearArm = 0;
  double rearElbow = 0;
  double weapon = 0;  // from upright, tilting forwards
  double leadFoot = 0;
  double leadLift = 0;
  double rearFoot = 0;
  double rearLift = 0;
  double flow = 0;    // how far hair, cloth and tail stream behind
  double topple = 0;  // of the whole body about its feet, forwards
  double pain = 0;    // the face winces above one half
};

// `from` at 0, `to` at 1.
Pose Blend(const Pose& from, const Pose& to, double share);

}  // namespace kalvor
