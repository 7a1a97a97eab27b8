#pragma once

#include <string>

#include "battle/fwd.hpp"
#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

class BattleLog;

// One side of the debug battle: chooses a role, and follows its fighter in plain text.
class DebugBattleRoleItem : public Component {
 public:
  explicit DebugBattleRoleItem(bool isLeft) : isLeft_(isLeft) {}

  const MapPlayerPtr& Player() const { return player_; }
  const BattleRolePtr& Fighter() const { return fighter_; }

  // Follows that fighter, with an empty event log.
  void Init(BattleRolePtr role);
  void InitMapPlayer(MapPlayerPtr player);
  // Relinks and rebuilds the role that it holds.
  void InitMapPlayer();
  void InitBattlePlayer();

  // Raises before the first debug battle.
  void AddBuff(std::string buffKey, int level);
  // Takes part from the next fighter made of the role.
  void AddSkill(std::string skillKey, int level);

  void UpdateDebugInfo(std::string_view info) const;
  void UpdateInfo() const;

 protected:
  void Awake() override;

 private:
  void LoadChosenRole();
  void Hold(MapPlayerPtr player);
  void LogDescription() const;

  bool isLeft_;
  BattleLog* log_ = nullptr;
  MapPlayerPtr player_;
  BattleRolePtr fighter_;
};

}  // namespace kalvor
