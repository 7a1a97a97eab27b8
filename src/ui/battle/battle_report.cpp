#include "ui/battle/battle_report.hpp"

#include "battle/battle_role.hpp"
#include "config/records/roles.hpp"
#include "data/skill_instance.hpp"
#include "engine/scene/tween.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

std::string PortraitOf(const BattleRole& role) { return PortraitAddress(role.Owner->Data().Avatar); }

void SkillBanner::Announce(const BattleRole& caster, const SkillInstance& skill) {
  Part("Text").SetText(skill.GetShowName());
  Object().Set("isPlayer", caster.IsPlayer).Set("portrait", PortraitOf(caster)).Set("reveal", 0.0).SetActive(true);
  Tweens::To(Object(), "reveal", 1.0, 0.25).SetEase(QEasingCurve::OutCubic);
}

void BattleLog::Append(std::string_view line) {
  if (lineCount_ >= kMostLines && !keepsEveryLine) Clear();
  // An item for each line, as one long text would be laid out anew for every one of them.
  Part("lines").Add().SetText(line);
  lineCount_ += 1 + static_cast<int>(std::ranges::count(line, '\n'));
}

void BattleLog::Clear() {
  Part("lines").ClearChildren();
  lineCount_ = 0;
}

}  // namespace kalvor
