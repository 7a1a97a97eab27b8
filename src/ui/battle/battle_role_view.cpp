/*
 * Shows one fighter of a battle: the running figure, an optional pet, the bars and the floating
 * texts. BattlePos creates the view and calls Bind, which must come before all else because the
 * other methods read role_. The battle then awaits tasks such as UseSkill, TakeDamage and Die,
 * which end when their motion has been seen. The bars follow the role itself through RefreshBars,
 * with shown_ as the last state displayed, while isCasting_ and isFalling_ mark motions that
 * others must not cut into.
 */
#include "ui/battle/battle_role_view.hpp"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>

#include "battle/battle_role.hpp"
#include "battle/skill_layout.hpp"
#include "config/records/roles.hpp"
#include "config/records/skills.hpp"
#include "data/dialogs.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/ui_extension.hpp"
#include "ui/art/hit_effect.hpp"
#include "ui/figures/figure.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {
namespace {

constexpr char kViewTemplate[] = "Assets/BuildSource/Prefabs/Battle/BattleRoleView.prefab";
constexpr char kTextTemplate[] = "Assets/BuildSource/Prefabs/Battle/AttackInfo.prefab";

constexpr double kEliteScale = 50.0 / 38;
constexpr double kBeastStature = 0.75;
constexpr double kRunInDistance = 910;
constexpr double kDashSpeed = 2000;  // canvas units a second
constexpr double kReach = 0.72;      // of the striker's height
constexpr int kFullShield = 100;

constexpr double kBarSeconds = 0.2;
constexpr double kChangeSeconds = 0.4;
constexpr double kCastSeconds = 0.4;
constexpr double kFallSeconds = 0.8;
// Longer than the battle waits for a change: at double speed that would be too short to read.
constexpr double kTextSeconds = 1.3;

constexpr QColor kLossColor(0xD2, 0x1F, 0x14);
constexpr QColor kGainColor(0x1E, 0x94, 0x3C);
constexpr QColor kDodgeColor(0x35, 0x55, 0x7A);
constexpr QColor kHaloColor(0xFA, 0xF4, 0xE4);

// Null for an empty object, which is how Play comes to skip a pet that is not there.
Figure* AsFigure(const SceneObject& object) { return object ? qobject_cast<Figure*>(object.Item()) : nullptr; }

void Play(Figure* figure, Motion motion) {
  if (figure) figure->Play(motion);
}

// The type face has one slender weight: thicken it, and set it off from the scenery.
void PaintLettering(const SceneObject& info, const QColor& color) {
  QPainterPath letters;
  letters.addText({}, info["label"].Get("font").value<QFont>(), info.Get("text").toString());
  // The painter runs later, so it keeps copies of the path and the colour. The halo reaches 6
  // units beyond the outline and the coloured stroke 2, which leaves 4 units of halo in sight.
  info["lettering"].SetPainter([=](QPainter& painter, QSizeF size) {
    painter.translate(QRectF({}, size).center() - letters.boundingRect().center());
    painter.strokePath(letters, QPen(kHaloColor, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setPen(QPen(color, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(color);
    painter.drawPath(letters);
  });
}

}  // namespace

Figure* BattleRoleView::Character() const { return AsFigure(character_); }

Figure* BattleRoleView::Pet() const { return AsFigure(pet_); }

// The direction in which the fighter faces: the player's side looks right, the other left.
// Distances along x are multiplied by it, so one formula serves both sides.
double BattleRoleView::Forward() const { return role_->IsPlayer ? 1 : -1; }

// --- Entering

void BattleRoleView::Bind(BattleRolePtr role, int slot, double height) {
  role_ = std::move(role);
  height_ = height;
  Object().Set("isLeft", role_->IsPlayer).Set("slot", slot);
  const cfg::Role& record = role_->Owner->Data();
  SetCharacter(record.Avatar, record.RoleType == cfg::RoleType::EliteEnemy);
  if (role_->HasTalent(kDogFollower)) SetPet("Pug");

  // The bars are set outright and shown_ along with them. RefreshBars then finds no difference,
  // starts no tween and only sets the maxima of health and inner force.
  shown_ = RoleValueChange::Of(*role_);
  Part("hpSlider").Set("value", shown_.Hp).Set("trail", shown_.Hp);
  Part("mpSlider").Set("value", shown_.Mp);
  Part("hudunSlider").Set("maximum", kFullShield).Set("value", shown_.Hudun);
  RefreshBars();
  Part("nameText").SetText(role_->PlayerName());
  BindHint();
}

void BattleRoleView::BindHint() {
  // Both are functions, so the text is made when the hint is opened and tells the role's state at
  // that moment. They hold the role and not the view.
  const auto name = [role = role_] { return role->PlayerName(); };
  const auto description = [role = role_] { return role->GetDescription(); };
  Part("pressArea")
      .On(PointerEventType::Down, [=] { UITools::ShowHint(name, description, {}, 0.5); })
      .On(PointerEventType::Up, [] { UITools::HideHint(); });
  UIExtension::BindButton(Part("sprite"), [=] { UITools::ShowInfoAsync(description()).Forget(); });
}

void BattleRoleView::SetCharacter(std::string_view avatar, bool isElite) {
  character_ = AddFigure(avatar, height_ * (isElite ? kEliteScale : 1), {});
  const Avatar& looks = Character()->GetAvatar();
  // A four-legged figure counts as lower than its picture: a height of 200 with a build of 1 gives
  // a stature of 150.
  Object().Set("stature", Character()->height() * looks.build.size * (looks.IsFourLegged() ? kBeastStature : 1));
  // Kept so that an attack or SetSprite can stop the run; the plate's own slide is not kept and
  // goes on.
  entrance_ = RunIn(*Character());
  SlideIn(Part("plate"));
}

void BattleRoleView::SetPet(std::string_view avatar) {
  pet_ = AddFigure(avatar, height_, PetHome());
  petEntrance_ = RunIn(*Pet());
}

void BattleRoleView::SetSprite(std::string_view spriteName) {
  entrance_.Kill();
  Part("characterContainer").SetActive(false);
  Part("sprite").SetPicture(Format("{0}AI/{1}.png", ConStr::UIResourcePath, spriteName)).SetActive(true);
}

Figure* BattleRoleView::AddFigure(std::string_view avatar, double height, QPointF home) {
  auto* figure = new Figure(avatar, height, Part("characterContainer").Item());
  figure->FaceLeft(!role_->IsPlayer);
  figure->SetFeet(home);
  return figure;
}

Tween BattleRoleView::SlideIn(const SceneObject& part) const {
  // The layout's position is the goal, so it must be read before the part is moved away. The
  // player's side starts 910 units to the left of it, the other side 910 to the right.
  const QPointF home = part.Position();
  part.SetPosition(home - QPointF(Forward() * kRunInDistance, 0));
  // On a wide screen the run starts within sight.
  Tweens::Fade(part.SetOpacity(0), 1, 0.3);
  return Tweens::Move(part, home, kRunInSeconds).SetEase(QEasingCurve::Linear);
}

Tween BattleRoleView::RunIn(Figure& figure) const {
  figure.Play(Motion::Run);
  return SlideIn(&figure).OnComplete([&figure] { figure.Play(Motion::Idle); });
}

// --- Casting

Task<> BattleRoleView::UseSkill(SkillInstancePtr skill, SceneObject target, RoleValueChange changeValues) {
  // Set before TakeDamage starts, as ChangeHP would otherwise replace the casting motion with a
  // flinch or a heal.
  isCasting_ = true;
  Object().Set("acting", true);
  Task<> cast = target ? PerformAttack(target, skill) : PerformBowShow();
  // The caster's own changes show during the cast, and the task ends when both are over.
  co_await WhenAll(std::move(cast), TakeDamage(changeValues));
  Object().Set("acting", false);
  isCasting_ = false;
}

Task<> BattleRoleView::PerformBowShow() {
  Play(Character(), Motion::Cast);
  return Delay(kCastSeconds);
}

Task<> BattleRoleView::PerformAttack(SceneObject target, SkillInstancePtr skill) {
  const bool sendsDog = Pet() && skill->Data().OriginSkill == kDogAttack;
  Figure& striker = sendsDog ? *Pet() : *Character();
  // A substitute may still be running in: he strikes from where he is, and goes home to his slot.
  (sendsDog ? petEntrance_ : entrance_).Kill();
  const QPointF home = sendsDog ? PetHome() : QPointF();
  const double reach = sendsDog ? height_ * 0.4 : striker.height() * kReach;
  // The target's origin is carried through the canvas into this view's coordinates, since the two
  // stand in different slots. The striker stops short of it on his own side: at a height of 200
  // the reach is 144. The 2 units downwards give him a slightly greater z in Leap, so that he is
  // drawn in front of a target on the same line.
  const QPointF stand = Object().FromCanvas(target.ToCanvas({})) + QPointF(-Forward() * reach, 2);
  // The speed is fixed and the time follows: 600 units take 0.3 seconds. The way back takes as
  // long as the way there.
  const double seconds = QLineF(home, stand).length() / kDashSpeed;

  co_await Leap(striker, stand, seconds, 0);
  striker.Play(Motion::Strike);
  co_await Delay(kCastSeconds);
  PlayAttackSFX(target, *skill);
  co_await Leap(striker, home, seconds, height_ * 0.2);
}

Task<> BattleRoleView::Leap(Figure& figure, QPointF to, double seconds, double rise) {
  // The way back is a jump out of the blow, which a run would cut short.
  if (rise == 0) figure.Play(Motion::Run);
  const SceneObject slot = Object().Parent();
  // The height follows a parabola: nothing at both ends and the full `rise` at a progress of 0.5.
  // It is subtracted because y grows downwards.
  const auto move = [&figure, slot, from = figure.Feet(), to, rise](double progress) {
    const QPointF ground = from + (to - from) * progress;
    figure.SetFeet(ground - QPointF(0, rise * 4 * progress * (1 - progress)));
    // Depth follows the ground point and not the raised feet, so a jump does not send the fighter
    // behind others. It is set on the slot, since that is what lies beside the other fighters.
    slot.Set("z", slot.Position().y() + ground.y());
  };
  co_await WhileAlive(Tweens::Run(&figure, seconds, move).SetEase(QEasingCurve::InOutSine).Wait());
  figure.Play(Motion::Idle);
}

void BattleRoleView::PlayAttackSFX(const SceneObject& target, const SkillInstance& skill) const {
  AudioManager::Instance().PlayEffect("hit.wav");
  const SceneObject field = target.Parent();
  // Half a figure's height above the target's position, as that position is where the feet stand.
  const QPointF chest = target.Position() - QPointF(0, height_ * 0.5);
  // The field's height as z lifts the effect over fighters, whose z is their ground line within
  // the field.
  PlayHitEffect(skill.Data().Animation, field, chest, !role_->IsPlayer).Set("z", field.Size().height());
}

// --- Changes

void BattleRoleView::RefreshBars() {
  const SceneObject health = Part("hpSlider").Set("maximum", role_->MaxHp);
  const SceneObject innerForce = Part("mpSlider").Set("maximum", role_->MaxMp);
  const RoleValueChange now = RoleValueChange::Of(*role_);
  if (now.Hp != shown_.Hp) {
    Tweens::To(health, "value", now.Hp, kBarSeconds);
    // The trail waits half a second and then takes another half, so the loss stays visible behind
    // the shortened bar.
    Tweens::To(health, "trail", now.Hp, 0.5).SetDelay(0.5);
  }
  if (now.Mp != shown_.Mp) Tweens::To(innerForce, "value", now.Mp, kBarSeconds);
  if (now.Hudun != shown_.Hudun) Tweens::To(Part("hudunSlider"), "value", now.Hudun, kBarSeconds);
  // Recorded at once, though the tweens still run. When TakeDamage has both ChangeHP and ChangeMp
  // refresh the bars, the second call finds nothing new and does not start them again.
  shown_ = now;
}

Task<> BattleRoleView::TakeDamage(RoleValueChange changeValues) {
  return WhenAll(ChangeHP(changeValues.Hp), ChangeMp(changeValues.Mp));
}

// The amount chooses only the sound, motion, text and waiting time; the bar takes its value from
// the role. An amount of 0 still refreshes the bars but costs no time.
Task<> BattleRoleView::ChangeHP(int hp) {
  RefreshBars();
  if (hp == 0) return {};
  if (hp > 0) AudioManager::Instance().PlayEffect("heal.wav");
  if (!isCasting_) Play(Character(), hp > 0 ? Motion::Cast : Motion::Flinch);
  // A loss brings its own minus sign, so only a gain needs one added: 12 shows as +12 and -12 as
  // it is.
  ShowText(Format(hp > 0 ? "+{0}" : "{0}", hp), hp > 0 ? kGainColor : kLossColor);
  return Delay(kChangeSeconds);
}

Task<> BattleRoleView::ChangeMp(int mp) {
  RefreshBars();
  return mp == 0 ? Task<>() : Delay(kChangeSeconds);
}

Task<> BattleRoleView::ChangeHudun() {
  RefreshBars();
  return Delay(kBarSeconds);
}

void BattleRoleView::ShowDodge() {
  AudioManager::Instance().PlayEffect("dodge.wav");
  Play(Character(), Motion::Dodge);
  ShowText("闪避!", kDodgeColor);
}

void BattleRoleView::ShowText(std::string_view text, const QColor& color) {
  const SceneObject hud = Part("hudContainer");
  // Texts that follow each other closely fan out.
  constexpr QPointF kPlaces[] = {{0, 0}, {-70, 30}, {70, 30}};
  // Counts on while an earlier text is still up and starts over once the container is empty. Three
  // texts in quick succession stand in the middle, to the left and to the right, and a fourth is
  // back in the middle.
  textsShown_ = hud.Children().empty() ? 0 : textsShown_ + 1;
  const SceneObject info = ResourceLoader::CreateAssetInstance(kTextTemplate, hud);
  info.SetText(text).SetPosition(kPlaces[textsShown_ % std::ssize(kPlaces)]);
  PaintLettering(info, color);
  Tweens::To(info, "progress", 1.0, kTextSeconds).SetEase(QEasingCurve::Linear).OnComplete([info] { info.Destroy(); });
}

// --- The end

Task<> BattleRoleView::Die() {
  // Lets a strike or another fall finish first, so the figure does not drop halfway through a
  // leap.
  co_await WaitUntil([this] { return !InAction(); });
  // Checked after the wait, as the figure may have fallen meanwhile; a second call then changes
  // nothing.
  if (IsFall(Character()->State())) co_return;
  isFalling_ = true;
  RefreshBars();
  // The run-in ends by playing Idle, which would put a fallen pet back on its feet.
  petEntrance_.Kill();
  Play(Character(), RandomFall());
  Play(Pet(), Motion::FallBack);
  Tweens::Fade(Part("plate"), 0.35, kFallSeconds);
  co_await Delay(kFallSeconds);
  isFalling_ = false;
}

Task<> BattleRoleView::PetDie() {
  co_await WaitUntil([this] { return !InAction(); });
  isFalling_ = true;
  petEntrance_.Kill();
  Play(Pet(), Motion::FallBack);
  co_await Delay(kFallSeconds);
  isFalling_ = false;
}

void BattleRoleView::Celebrate() {
  // A busy fighter skips the celebration; it is not made up for later.
  if (InAction()) return;
  Play(Character(), Motion::Victory);
  Play(Pet(), Motion::Victory);
}

void BattlePos::SetRoleView(BattleRolePtr role) {
  // The old view goes first, so a slot holds one fighter at most, and stays empty if the layout
  // cannot be loaded.
  ClearRoleView();
  view_ = ResourceLoader::CreateAssetInstance<BattleRoleView>(kViewTemplate, Object());
  if (view_) view_->Bind(std::move(role), slot_, Object().Get("figureHeight").toDouble());
}

void BattlePos::ClearRoleView() {
  if (view_) view_->Object().Destroy();
  // Forgotten together with its object, so that a second call does not destroy it again.
  view_ = nullptr;
}

}  // namespace kalvor
