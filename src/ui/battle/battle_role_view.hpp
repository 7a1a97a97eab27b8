#pragma once

#include <QPointer>

#include "battle/fwd.hpp"
#include "battle/role_value_change.hpp"
#include "data/fwd.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/tween.hpp"

namespace kalvor {

class Figure;

// A fighter on screen: figure, dog, bars and floating texts. Its parent is a slot of the field.
//
// A reported amount only chooses the text, sound and gesture. The rules report some changes twice and others not at
// all, so the bars always move to what the fighter really has.
class BattleRoleView : public Component {
 public:
  static constexpr double kRunInSeconds = 3;

  // Shows the fighter and has it run in. `height` is that of an ordinary person.
  void Bind(BattleRolePtr role, int slot, double height);
  // A flat picture in place of the figure; a click on it describes the fighter.
  void SetSprite(std::string_view spriteName);

  const BattleRolePtr& Role() const { return role_; }
  Figure* Character() const;
  Figure* Pet() const;
  // Running in, casting or falling.
  bool InAction() const { return isCasting_ || isFalling_ || entrance_.IsRunning(); }

  // Strikes at `target`, a point on the ground of the field, or casts on the spot without one.
  Task<> UseSkill(SkillInstancePtr skill, SceneObject target, RoleValueChange changeValues);
  Task<> TakeDamage(RoleValueChange changeValues);
  Task<> ChangeHP(int hp);
  Task<> ChangeMp(int mp);
  Task<> ChangeHudun();
  void ShowDodge();
  Task<> Die();
  Task<> PetDie();
  void Celebrate();
  void RefreshBars();

 private:
  Figure* AddFigure(std::string_view avatar, double height, QPointF home);
  void BindHint();
  void SetCharacter(std::string_view avatar, bool isElite);
  void SetPet(std::string_view avatar);
  Tween SlideIn(const SceneObject& part) const;
  Tween RunIn(Figure& figure) const;

  Task<> PerformBowShow();
  Task<> PerformAttack(SceneObject target, SkillInstancePtr skill);
  Task<> Leap(Figure& figure, QPointF to, double seconds, double rise);
  void PlayAttackSFX(const SceneObject& target, const SkillInstance& skill) const;
  void ShowText(std::string_view text, const QColor& color);

  // 1 for a fighter who faces right, else -1.
  double Forward() const;
  QPointF PetHome() const { return {Forward() * height_ * 0.42, 6}; }

  BattleRolePtr role_;
  double height_ = 0;
  SceneObject character_;
  SceneObject pet_;
  Tween entrance_;
  Tween petEntrance_;
  RoleValueChange shown_;  // where the bars are, or are going
  int textsShown_ = 0;
  bool isCasting_ = false;
  bool isFalling_ = false;
};

// One place on the field.
class BattlePos : public Component {
 public:
  explicit BattlePos(int slot) : slot_(slot) {}

  // In place of any earlier view, whose animations end with it.
  void SetRoleView(BattleRolePtr role);
  void ClearRoleView();
  BattleRoleView* GetRoleView() const { return view_; }

 private:
  int slot_;
  QPointer<BattleRoleView> view_;
};

}  // namespace kalvor
