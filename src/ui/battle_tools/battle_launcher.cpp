/*
 * Shows the settings of a test battle, lets them be changed and starts the fight. battle_ holds
 * the state: ShowSettings writes it into the controls, and ReadControls brings the controls back
 * into it before the settings are stored, recalled or launched. Both go through Sides, so left and
 * right share the same code. The fighters' cards change their entries in battle_ directly.
 */
#include "ui/battle_tools/battle_launcher.hpp"

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/ui_extension.hpp"
#include "engine/scene/ui_manager.hpp"
#include "rules/bonus/bonus_card.hpp"
#include "rules/game_windows.hpp"
#include "ui/battle/dantian_ui.hpp"

namespace kalvor {
namespace {

// The first choice stands for no battle record.
std::vector<std::string> BattleKeys() {
  std::vector<std::string> keys{""};
  // The record at position n of the table becomes choice n + 1. ShowSettings and ReadControls both
  // build this list, and they agree on an index only while its order is the same.
  for (const cfg::Battle& battle : ConfigTables::Tables().TbBattle.DataList()) keys.push_back(battle.Key);
  return keys;
}

std::string Describe(const RoleConfigTemp& fighter) {
  std::string text;
  for (const auto& [attribute, value] : fighter.BaseAttributes) {
    text += Format("{0}{1}  ", MapPlayer::GetAttrString(attribute), value);
  }
  text += "\n" + fighter.EquippedXinfa;
  for (const auto& [skill, star] : fighter.EquippedSkills) text += Format("  {0}({1}级)", skill, star);
  for (const auto& [trigger, arguments] : fighter.Triggers) text += Format("\n{0} {1}", trigger, arguments);
  return text;
}

}  // namespace

void BattleTest::StartBattle() const {
  std::vector<MapPlayerPtr> players = ToMapPlayers(playerConfigs);
  // Forget lets the fight run on its own, so the board is hidden without waiting for its end.
  GameWindows::StartBattle(std::move(players), ToMapPlayers(enemyConfigs), "").Forget();
  if (UIWindow* board = UIManager::Instance().GetWindow<DantianUI>()) board->Show(false);
}

void BattleLauncher::OpenScene() {
  // The name needs its builder before LoadScene asks for that scene.
  SceneManager::Register("BattleLauncher", [](const SceneObject& root) { root.AddComponent<BattleLauncher>(); });
  SceneManager::LoadScene("BattleLauncher");
}

void BattleLauncher::Awake() {
  const auto readAsset = [this] {
    battle_ = BattleTestScriptObject::FromAsset(kAsset);
    ShowSettings();
  };
  UIExtension::BindButton(Part("readAsset"), readAsset);
  UIExtension::BindButton(Part("storeSettings"), [this] {
    ReadControls();
    battle_.LoadData();
  });
  UIExtension::BindButton(Part("recallSettings"), [this] {
    ReadControls();
    battle_.SaveData();
    ShowSettings();
  });
  UIExtension::BindButton(Part("heroBoard"), [] { DantianUI::Open(GameRuntimeData::Instance().Zhujue()); });
  // BattleTest gets copies of the two lists. The controls are not read here, so tabs, battle keys
  // and levels have no say in this fight.
  UIExtension::BindButton(Part("fightLists"),
                          [this] { BattleTest{battle_.LeftList, battle_.RightList}.StartBattle(); });
  UIExtension::BindButton(Part("launch"), [this] { Launch(); });
  // Runs the button's own action once, so the scene opens with its controls filled.
  readAsset();
}

// The members of a Side refer into battle_, which is why ReadControls can change the settings
// through a const Side.
std::array<BattleLauncher::Side, 2> BattleLauncher::Sides() {
  return {Side{Part("left"), battle_.IsTeam1List, battle_.LeftList, battle_.LeftKey, battle_.LeftLv},
          Side{Part("right"), battle_.IsTeam2List, battle_.RightList, battle_.RightKey, battle_.RightLv}};
}

void BattleLauncher::ShowSettings() {
  const std::vector<std::string> keys = BattleKeys();
  for (const Side& side : Sides()) {
    // ReadControls looks at listTab alone, so checking battleTab has to uncheck the other.
    side.panel[side.isList ? "listTab" : "battleTab"].Set("checked", true);
    const auto key = std::ranges::find(keys, side.key);
    // With the choices "", a, b, the key b gives 2. A key that the table doesn't have gives 0, and
    // the next ReadControls then stores the empty key in its place.
    const int index = key == keys.end() ? 0 : static_cast<int>(key - keys.begin());
    side.panel["battleKey"].Set("options", keys).Set("currentIndex", index);
    side.panel["level"].SetText(ToText(side.level));
    const SceneObject fighters = side.panel["fighters"];
    fighters.ClearChildren();
    for (RoleConfigTemp& fighter : side.list) ShowFighter(fighters.Add(), fighter);
  }
  Part("useZhujue").Set("checked", battle_.UseZhujue);
}

void BattleLauncher::ShowFighter(const SceneObject& card, RoleConfigTemp& fighter) {
  const cfg::Role* record = ConfigTables::Tables().TbRole.GetOrDefault(fighter.Name);
  if (record) card["portrait"].SetPicture(PortraitAddress(record->Avatar));
  card["name"].SetText(fighter.Name);
  card["details"].SetText(Describe(fighter));
  // The cards are made anew whenever the lists are.
  UIExtension::BindButton(card["loadExcelData"], [card, &fighter] {
    fighter.LoadExcelData();
    card["details"].SetText(Describe(fighter));
  });
}

void BattleLauncher::ReadControls() {
  const std::vector<std::string> keys = BattleKeys();
  for (const Side& side : Sides()) {
    side.isList = side.panel["listTab"].Get("checked").toBool();
    side.key = keys.at(side.panel["battleKey"].Get("currentIndex").toInt());
    // Text that is no number keeps the former level: with 5 stored, "12" gives 12 and "abc" leaves
    // 5.
    side.level = TryParseInt(side.panel["level"].Text()).value_or(side.level);
  }
  battle_.UseZhujue = Part("useZhujue").Get("checked").toBool();
}

void BattleLauncher::Launch() {
  ReadControls();
  if (const std::string_view problem = battle_.CheckTeam(); !problem.empty()) UITools::PopInfo(std::string(problem));
  battle_.StartBattle();
}

}  // namespace kalvor
