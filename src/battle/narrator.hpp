#pragma once

#include <string_view>

#include "battle/battle_ui.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

// The battle's way of speaking to its window.
class Narrator {
 public:
  explicit Narrator(IBattleUI& window) : window_(&window) {}

  IBattleUI& Window() const { return *window_; }

  template <class... Args>
  Task<> Log(std::string_view pattern, const Args&... args) const {
    return window_->DebugLog(Format(pattern, args...));
  }

  // These report a change that has been made.
  Task<> ShowHp(BattleRole& role, int amount) const;
  Task<> ShowMp(BattleRole& role, int amount) const;
  Task<> ShowShield(BattleRole& role, int amount) const;
  Task<> ShowDamage(BattleRole& role, RoleValueChange change) const;

  // These make the change, past shields, talents and the damage record, and report it.
  Task<> ChangeHp(BattleRole& role, int amount) const;
  Task<> ChangeMp(BattleRole& role, int amount) const;
  Task<> ChangeShield(BattleRole& role, int amount) const;

 private:
  IBattleUI* window_;
};

}  // namespace kalvor
