#pragma once

#include "battle/fwd.hpp"
#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The compact status of a role on the scrolling map, or of a fighter in its battles. Its layout is 480 wide and as high
// as it needs: `RoleInfoWidget {}` in a window's layout, or CreateWidgetByType.
class RoleInfoWidget : public UIWindowWidget {
 public:
  static constexpr std::string_view kTypeName = "RoleInfoWidget";

  void BindPlayer(MapPlayerPtr player);
  // From then on the fighter is shown, whichever role is bound.
  void BindBattleRole(BattleRolePtr fighter);
  void Refresh();
  // Marks the first of the fighter's skills that has this key.
  void SelectSkillShow(std::string_view skillKey) const;

 private:
  void ShowPlayer() const;
  void ShowFighter();
  void RefreshAttributes() const;
  void RefreshBuff();
  void BindDetail(std::function<std::string()> describe);
  Task<> OpenBuild();

  MapPlayerPtr player_;
  BattleRolePtr battleRole_;
  bool showsBuffHint_ = false;
};

}  // namespace kalvor
