#pragma once

#include <memory>

#include "battle/battle_ui.hpp"
#include "engine/scene/ui_window.hpp"

namespace kalvor {

class BattleLog;
class BattleSession;
class SkillBanner;
class SpeedBar;

// What the battle windows of both maps have: a session that ends when the window closes, and the parts "speedBar",
// "skillMessage" and "LogFrame".
class BattleWindowBase : public UIWindow, public IBattleUI {
 public:
  bool NeedCenterUI() const override { return false; }

  Task<> DebugLog(std::string log) override;
  Task<> UpdateSp() override;

 protected:
  // For a cast that names no slot: it falls on the opposing side, and not on the caster's own.
  static bool FallsOnOpponents(const SkillInstance& skill);

  void OnSpawn() override;
  void OnDespawn() override;

  std::shared_ptr<BattleSession> session_;
  SpeedBar* speedBar_ = nullptr;
  SkillBanner* banner_ = nullptr;
  BattleLog* log_ = nullptr;
};

}  // namespace kalvor
