/*
 * Joins a battle window to the speed bar, banner and log of its layout, and abandons the session
 * when the window closes. OnSpawn must run before DebugLog or UpdateSp, which use the parts it
 * makes.
 */
#include "ui/battle/battle_window_base.hpp"

#include "battle/battle_manager.hpp"
#include "config/records/skills.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/text.hpp"
#include "rules/models/battle_session.hpp"
#include "ui/battle/battle_report.hpp"
#include "ui/battle/speed_bar.hpp"

namespace kalvor {

bool BattleWindowBase::FallsOnOpponents(const SkillInstance& skill) {
  return Contains(skill.Data().TargetType, "enemy");
}

void BattleWindowBase::OnSpawn() {
  speedBar_ = Part("speedBar").AddComponent<SpeedBar>();
  banner_ = Part("skillMessage").AddComponent<SkillBanner>();
  log_ = Part("LogFrame").AddComponent<BattleLog>();
}

void BattleWindowBase::OnDespawn() {
  // A window can close before it was given a session.
  if (session_) session_->Abandon();
}

Task<> BattleWindowBase::DebugLog(std::string log) {
  log_->Append(log);
  return NextFrame();
}

Task<> BattleWindowBase::UpdateSp() {
  speedBar_->UpdateSp(session_->Manager());
  return {};
}

}  // namespace kalvor
