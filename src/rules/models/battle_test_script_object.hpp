#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/role_config_temp.hpp"

namespace kalvor {

// What is remembered of a test battle. Each side is its list of fighters, or else the battle record of its key.
struct BattleConfigData {
  friend bool operator==(const BattleConfigData&, const BattleConfigData&) = default;

  bool IsTeam1List = true;
  bool IsTeam2List = true;
  std::vector<RoleConfigTemp> LeftList;
  std::vector<RoleConfigTemp> RightList;
  std::string LeftKey;
  std::string RightKey;
};

// A test battle for developers.
struct BattleTestScriptObject : BattleConfigData {
  // From a JSON object with all nine fields. Raises when the asset is missing or malformed.
  static BattleTestScriptObject FromAsset(std::string_view address);

  // What keeps the battle from starting; empty when nothing does.
  std::string_view CheckTeam() const;
  // Opens the battle and lets it run by itself, or logs what is missing.
  void StartBattle() const;

  // Loads the settings into the preferences.
  void LoadData() const;
  // Takes them from there, if there are any. The levels and UseZhujue stay.
  void SaveData();

  int LeftLv = 0;
  int RightLv = 0;
  bool UseZhujue = false;  // the run's hero joins the player's side
};

}  // namespace kalvor
