/*
 * Works out where each part of a drawn figure goes in a given pose, as part ids with transforms
 * listed from back to front, plus a face point and a shadow. Assemble chooses between a
 * four-legged and a two-legged figure. For a person, the constructor fixes the chain from ground
 * to hips, torso and head, and the Add methods then hang limbs and clothes on it. A joint is
 * derived from its parent's transform, so a turn carries on to whatever hangs below. Y grows
 * downwards, so a height above a joint is negative.
 */
#include "ui/figures/rig.hpp"

#include <QtMath>
#include <algorithm>

namespace kalvor {
namespace {

constexpr double kHipHeight = 68;
constexpr double kLegBone = 31;
constexpr double kAnkleHeight = 7;
constexpr double kArmBone = 22;
constexpr double kBeastHeight = 60;

// A joint at (x, y) of its parent, turned clockwise.
QTransform Joint(QTransform parent, double x, double y, double degrees = 0) {
  return parent.translate(x, y).rotate(degrees);
}

QTransform Scaled(QTransform joint, double x, double y) { return joint.scale(x, y); }

class PersonRig {
 public:
  PersonRig(const Avatar& avatar, const Pose& pose) : avatar_(avatar), pose_(pose), girth_(avatar.build.girth) {
    // A body that topples slides the other way, so that it comes to lie where it stood.
    const double tilt = qSin(qDegreesToRadians(pose.topple));
    // At a topple of 90 degrees tilt is 1, so the ground joint moves 70 to the left and 14 up
    // before the body turns about it.
    ground_ =
        Joint(QTransform::fromScale(avatar.build.size, avatar.build.size), -70 * tilt, -14 * qAbs(tilt), pose.topple);
    hips_ = Joint(ground_, pose.x, pose.y - kHipHeight);
    torso_ = Joint(hips_, 0, 0, pose.lean);
    head_ = Scaled(Joint(torso_, 2, -52, pose.nod), avatar.build.head, avatar.build.head);
    result_.face = head_.map(QPointF(4, -30));
    result_.shadow = {pose.x * avatar.build.size, 0};
    result_.shadowRadius = (38 * girth_ + 55 * qAbs(tilt)) * avatar.build.size;
  }

  // The order of the calls is the order of the layers: the lead arm ends up behind the body, the
  // rear arm in front of the head. The result is moved out, so a rig serves only once and must be
  // an expiring one.
  Assembly Assemble() && {
    AddBack();
    AddArm(13, pose_.leadArm, pose_.leadElbow, Part("weapon"));
    AddLeg(7, pose_.leadFoot, pose_.leadLift);
    AddLeg(-7, pose_.rearFoot, pose_.rearLift);
    AddBody();
    AddHead();
    AddArm(-14, pose_.rearArm, pose_.rearElbow, "");
    return std::move(result_);
  }

 private:
  std::string Part(const std::string& slot) const { return slot + "-" + avatar_.Choice(slot); }
  void Add(std::string ids, const QTransform& joint) { result_.parts.push_back({std::move(ids), joint}); }

  void AddBack() {
    const double billow = avatar_.Choice("back") == "cape" ? pose_.flow * 0.7 - pose_.lean * 0.4 : 0;
    // Going up 50, turning and coming back down swings the part about a point 50 above the torso
    // joint; without billow the steps cancel out.
    Add(Part("back"), Scaled(Joint(Joint(torso_, 0, -50, billow), 0, 50), girth_, 1));
    const std::string hair = avatar_.Choice("hair");
    const bool tiedHigh = hair == "ponytail" || hair == "topknot";
    Add("tail-" + hair, Joint(head_, -12, tiedHigh ? -61 : -52, pose_.flow * (tiedHigh ? 1 : 0.6)));
    if (avatar_.Choice("torso") != "barrel") Add("streamer", Joint(torso_, -15 * girth_, -9, pose_.flow * 1.3 - 22));
  }

  void AddArm(double shoulder, double swing, double bend, const std::string& held) {
    const std::string sleeve = avatar_.Choice("sleeve");
    const double thickness = (1 + girth_) / 2;
    const QTransform arm = Joint(torso_, shoulder * girth_, -44, -swing);
    // Hung on the unscaled arm, so that the thickness neither adds up from joint to joint nor
    // skews a bent forearm.
    const QTransform forearm = Joint(arm, 0, kArmBone, -bend);
    const QTransform hand = Joint(forearm, 0, kArmBone + 1);
    Add("arm-" + sleeve, Scaled(arm, thickness, 1));
    Add("forearm-" + sleeve, Scaled(forearm, thickness, 1));
    // Takes back the turns gathered on the way to the hand, so that pose_.weapon is an angle
    // against the hips. With lean 10, swing 30 and bend 20 the hand stands at -40; a weapon angle
    // of 5 adds 45 and ends at 5.
    Add(held, Joint(hand, 0, 0, pose_.weapon + swing + bend - pose_.lean));
    Add("hand", Scaled(hand, thickness, thickness));
  }

  // The pose places the foot; the knee bends as far as it must to bring it there.
  void AddLeg(double side, double foot, double lift) {
    // The way from hip to ankle. Upright it is 68 - 7 = 61 down, just short of the 62 of both
    // bones, so a standing knee stays slightly bent.
    const QPointF reach(foot - pose_.x - side, kHipHeight - pose_.y - kAnkleHeight - lift);
    const double direction = qRadiansToDegrees(qAtan2(reach.x(), reach.y()));
    // Both bones are equally long, so each stands off the line to the ankle by the same angle. The
    // cap at 1 keeps acos defined when the foot is out of reach; the leg is then straight and ends
    // short of it.
    const double bend = qRadiansToDegrees(qAcos(std::min(1.0, qHypot(reach.x(), reach.y()) / (2 * kLegBone))));
    const QTransform thigh = Joint(hips_, side * girth_, 0, -direction - bend);
    const QTransform shin = Joint(thigh, 0, kLegBone, 2 * bend);
    // The shin has turned by bend - direction in all, and the sole takes that back to lie flat.
    // Lifting the foot gives this up: half of it at 15, the whole from 30 on.
    const double sole = (direction - bend) * (1 - std::min(1.0, lift / 30));
    Add("thigh", Scaled(thigh, girth_, 1));
    Add("shin", Scaled(shin, (1 + girth_) / 2, 1));
    Add("foot", Joint(shin, 0, kLegBone, sole));
  }

  void AddBody() {
    // Feet up to 34 apart leave the skirt's width alone; at 68 apart it is 1 + 34 / 170 = 1.2
    // times as wide.
    const double spread = 1 + std::max(0.0, qAbs(pose_.leadFoot - pose_.rearFoot) - 34) / 170;
    const double gather = 1 - std::max(0.0, pose_.y) / 85;
    Add(Part("skirt"), Scaled(Joint(hips_, 0, 0, pose_.flow * 0.3 + pose_.lean * 0.2), girth_ * spread, gather));
    Add(Part("torso"), Scaled(torso_, girth_, 1));
  }

  void AddHead() {
    if (avatar_.Choice("face").empty()) return Add(Part("hat"), head_);
    const std::string face = pose_.pain > 0.5 ? "face-hurt" : Part("face");
    Add("head " + face + " " + Part("beard") + " " + Part("hair") + " " + Part("hat"), head_);
  }

  const Avatar& avatar_;
  const Pose& pose_;
  double girth_;
  QTransform ground_, hips_, torso_, head_;
  Assembly result_;
};

Assembly AssembleBeast(const Avatar& avatar, const Pose& pose) {
  const auto [size, girth, headSize] = avatar.build;
  const QTransform body = Joint(QTransform::fromScale(size, size), pose.x - 8, pose.y - kBeastHeight, pose.lean);
  // Low girth shortens the beast and high girth thickens its legs: 0.8 gives length 0.8 and legs
  // 1, while 1.3 gives length 1 and legs 1.3.
  const double length = std::min(1.0, girth);
  const QTransform head = Scaled(Joint(body, 46 * length, -20, pose.nod), headSize, headSize);
  // Here the pose's foot values are angles that swing a stiff leg, not places to reach as in
  // AddLeg.
  const auto leg = [&](const char* id, double x, double swing) {
    return Placement{id, Scaled(Joint(body, x * length, 6, -swing), std::max(1.0, girth), 1)};
  };
  return {.parts = {{"tail-" + avatar.Choice("tail"), Joint(body, -52 * length, -14, pose.flow * 1.5)},
                    leg("hindleg", -26, pose.leadFoot),
                    leg("foreleg", 44, pose.rearArm),
                    {"torso-" + avatar.Choice("torso"), Scaled(body, length, 1)},
                    leg("hindleg", -39, pose.rearFoot),
                    leg("foreleg", 27, pose.leadArm),
                    {"head-" + avatar.Choice("head"), head}},
          .face = head.map(QPointF(20, -14)),
          .shadow = {pose.x * size, 0},
          .shadowRadius = 72 * size * length};
}

}  // namespace

Assembly Assemble(const Avatar& avatar, const Pose& pose) {
  return avatar.IsFourLegged() ? AssembleBeast(avatar, pose) : PersonRig(avatar, pose).Assemble();
}

}  // namespace kalvor
