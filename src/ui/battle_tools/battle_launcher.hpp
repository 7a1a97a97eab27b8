#pragma once

#include "engine/scene/component.hpp"
#include "rules/models/battle_test_script_object.hpp"

namespace kalvor {

// Fights two lists of hand-made fighters as they stand, without any check.
struct BattleTest {
  // Returns at once. The skill board, if it is open, is hidden.
  void StartBattle() const;

  std::vector<RoleConfigTemp> playerConfigs;
  std::vector<RoleConfigTemp> enemyConfigs;
};

// The scene "BattleLauncher": shows the test battle of kAsset, lets it be changed, and starts it.
class BattleLauncher : public Component {
 public:
  static constexpr char kAsset[] = "Assets/Data/battleTest.json";

  static void OpenScene();

 protected:
  void Awake() override;

 private:
  // One side's panel and its fields of the test battle.
  struct Side {
    SceneObject panel;
    bool& isList;
    std::vector<RoleConfigTemp>& list;
    std::string& key;
    int& level;
  };

  std::array<Side, 2> Sides();
  void ShowSettings();
  void ShowFighter(const SceneObject& card, RoleConfigTemp& fighter);
  void ReadControls();
  void Launch();

  BattleTestScriptObject battle_;
};

}  // namespace kalvor
