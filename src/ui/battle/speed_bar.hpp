#pragma once

#include <QPointer>
#include <array>

#include "battle/fwd.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

class BattleLoop;

// One fighter's marker on the speed bar.
class SpItemUI : public Component {
 public:
  // The label is the first character of `name`, or else the slot.
  void BindData(int index, bool isPlayer, std::string_view name);
  void SetSp(int sp) { CurSp = sp; }

  bool IsPlayer = false;
  int CurSp = 0;
};

// All gauges on one track; its layout is Battle/SpeedBar.
class SpeedBar : public Component {
 public:
  void Clear();
  // An earlier marker of that slot stays where it is.
  void CreateSpItemUI(const BattleRole& role, int pos);
  // Lets the markers glide after the gauges. That of an empty slot stays.
  void UpdateSp(const BattleLoop& battle);
  // Pales the marker of a fallen fighter.
  void Retire(bool isPlayer, int pos);

 private:
  using Markers = std::array<QPointer<SpItemUI>, kFieldSlots>;

  Markers& Side(bool isPlayer) { return isPlayer ? playerMarkers_ : enemyMarkers_; }

  Markers playerMarkers_;
  Markers enemyMarkers_;
};

}  // namespace kalvor
