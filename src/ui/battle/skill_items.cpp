/*
 * Fills the cards of skills and shapes and the rows of the casting order. A card is given a skill,
 * a bare shape or nothing, and may be bound again. A row takes its cost and damage from a
 * BattleRole made for that refresh, so it shows the role as it is at the call.
 */
#include "ui/battle/skill_items.hpp"

#include "battle/battle_role.hpp"
#include "config/records/skills.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/ui_extension.hpp"
#include "rules/bonus/bonus_card.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "ui/battle/shape_ui.hpp"

namespace kalvor {
namespace {

std::string CostText(const MapPlayerPtr& role, int mpCost) {
  // A value means that the skill is paid for in health, which replaces the mp figure and turns the
  // text red.
  const std::optional<int> health = SkillBoardEditor(role).HealthCost(mpCost);
  return health ? Format("<color=red>{0}</color>", *health) : Format("<color=blue>{0}</color>", mpCost);
}

std::string DamageText(BattleRole& fighter, const SkillInstancePtr& skill) {
  const int damage = fighter.GetFinalDamage(skill);
  const int times = fighter.GetMultipleAttackTimes(skill);
  const float chance = fighter.GetCriticalChance(skill);
  const float percent = fighter.GetCriticalDamage(skill, nullptr, fighter.GetForceCritical(skill), chance);
  // Critical damage is a percentage of the normal hit: damage 40, 3 times, chance 12.5 and percent
  // 150 give 40×3, then 12.5% with 60×3.
  return Format("{0}×{1}", damage, times) +
         Format("\n暴击{0:F1}%:{1:F0}×{2}", chance, percent * static_cast<float>(damage) / 100, times);
}

}  // namespace

void SkillItemUINew::Bind(const SkillInstance& skill) {
  Object().SetText(skill.GetShowName()).Set("stars", skill.Star).Set("filled", true).Set("selected", false);
  Object().SetPicture(IconAddress(skill.Key));
  ShowIcon();
  Object().Set("kind", EnumExtensions::ConvertSkillTypeToString(skill.Data().Type));
  ShapeUI::Of(Part("shape")).SetBlockShape(skill);
  UIExtension::BindButton(Object(), [this] { Object().Set("selected", true); });
}

void SkillItemUINew::Bind(const BlockShape& shape) {
  // Clears the stars, kind, icon and click listener that a skill bound earlier would leave behind.
  SetEmpty();
  Object().Set("filled", true);
  ShapeUI::Of(Part("shape")).SetBlockShape(shape);
}

void SkillItemUINew::SetEmpty() {
  Object().SetText("").Set("stars", 0).Set("filled", false).Set("selected", false).Set("showsIcon", false);
  Object().Set("kind", "").RemoveListeners(PointerEventType::Click);
}

void SkillItemUI::Bind(const MapPlayerPtr& role, const SkillInstancePtr& skill, std::function<void()> upAction,
                       std::function<void()> downAction) {
  // Has to be read before the actions are moved into the buttons below.
  Object().Set("movable", upAction || downAction);
  UIExtension::BindButton(Part("up"), std::move(upAction));
  UIExtension::BindButton(Part("down"), std::move(downAction));
  Refresh(role, skill);
}

void SkillItemUI::Refresh(const MapPlayerPtr& role, const SkillInstancePtr& skill) {
  const auto& order = role->EquippedSkills;
  // In the order A, B, C the first has no up button and the last no down button; a lone skill has
  // neither. A skill that is not in the order keeps both.
  Part("up").SetActive(order.empty() || order.front() != skill);
  Part("down").SetActive(order.empty() || order.back() != skill);
  BattleRole fighter(role, true);
  Part("skillName").SetText(skill->GetShowName() + CostText(role, fighter.GetMpCost(skill)));
  Part("damageText").SetText(DamageText(fighter, skill));
}

}  // namespace kalvor
