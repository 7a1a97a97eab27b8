/*
 * Runs a battle whose events appear as text, in one common log and one for each side. Both ways of
 * starting end in BindData, which builds the teams, stops the former fight and starts the main
 * loop with this panel as its IBattleUI. The battle then calls back, and Report passes each line
 * to the item that follows the fighter concerned. latestBattle lets the role items reach the
 * running battle without knowing the panel.
 */
#include "ui/battle_tools/debug_battle_panel.hpp"

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "battle/last_battle.hpp"
#include "config/tables.hpp"
#include "data/skill_instance.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/ui_extension.hpp"
#include "ui/battle/battle_report.hpp"
#include "ui/battle_tools/debug_battle_role_item.hpp"

namespace kalvor {
namespace {

// Weak, so that it doesn't prolong a battle's life: lock() gives null once the last owner has let
// go.
std::weak_ptr<BattleManager> latestBattle;

std::string Signed(std::string_view label, int change) {
  // A gain of 5 reads "HP:+5". A loss brings its own minus sign, as in "HP:-5", and zero has no
  // sign.
  return Format("{0}{1}{2}", label, change > 0 ? "+" : "", change);
}

}  // namespace

void DebugBattlePanel::OpenScene() {
  SceneManager::Register("DebugBattle", [](const SceneObject& root) { root.AddComponent<DebugBattlePanel>(); });
  SceneManager::LoadScene("DebugBattle");
}

std::shared_ptr<BattleManager> DebugBattlePanel::LatestBattle() { return latestBattle.lock(); }

void DebugBattlePanel::Awake() {
  // The tables come first, because the role items added below fill their drop-downs from TbRole.
  ConfigTables::Init(false);
  log_ = Part("debugText").AddComponent<BattleLog>();
  log_->keepsEveryLine = true;
  left_ = Part("leftA").AddComponent<DebugBattleRoleItem>(true);
  right_ = Part("rightA").AddComponent<DebugBattleRoleItem>(false);
  UIExtension::BindButton(Part("startButton"), [this] { StartChosenBattle(); });
  UIExtension::BindButton(Part("loadLastBattleButton"), [this] { ReloadLastBattle(); });
}

void DebugBattlePanel::StartChosenBattle() {
  // Without this check a null role would go into a team.
  if (!left_->Player() || !right_->Player()) throw std::logic_error("Load a role on each side first.");
  log_->Clear();
  BindData({left_->Player()}, {right_->Player()});
}

void DebugBattlePanel::ReloadLastBattle() {
  const LineUp lineUp = LoadLastBattle();
  // Has to precede the calls of front() here and in BindData, which are undefined on an empty
  // list.
  if (lineUp.players.empty() || lineUp.enemys.empty()) throw std::runtime_error("The last battle has an empty side.");
  // Prepares the whole team, since the fighters behind the first take part too although no item
  // shows them.
  for (const auto* team : {&lineUp.players, &lineUp.enemys}) {
    for (const MapPlayerPtr& role : *team) role->InitTriggers();
  }
  left_->InitMapPlayer(lineUp.players.front());
  right_->InitMapPlayer(lineUp.enemys.front());
  BindData(lineUp.players, lineUp.enemys);
}

void DebugBattlePanel::BindData(const std::vector<MapPlayerPtr>& mapPlayers, const std::vector<MapPlayerPtr>& enemys) {
  const BattleTeam playerTeam = MakeBattleTeam(mapPlayers, true);
  const BattleTeam enemyTeam = MakeBattleTeam(enemys, false);
  // The old main loop works on the battle that the next line releases, so it is cancelled first.
  fight_.Cancel();
  latestBattle = battle_ = std::make_shared<BattleManager>();
  // The items must hold the very objects that fight before the loop starts: GetRoleItem compares
  // pointers, and another fighter made of the same role would not be found.
  left_->Init(playerTeam.front());
  right_->Init(enemyTeam.front());
  battle_->InitBattle(playerTeam, enemyTeam, *this);
  fight_.Run([this] { return battle_->MainLoop(); }).Forget();
}

DebugBattleRoleItem& DebugBattlePanel::GetRoleItem(const BattleRolePtr& role) const {
  for (DebugBattleRoleItem* item : {left_, right_}) {
    if (item->Fighter() == role) return *item;
  }
  throw std::runtime_error("Role not found");
}

// Role and line are taken by value, because a coroutine keeps its own copy of a value but only the
// address behind a reference.
Task<> DebugBattlePanel::Report(BattleRolePtr role, std::string line) const {
  const DebugBattleRoleItem& item = GetRoleItem(role);
  item.UpdateDebugInfo(line);
  item.UpdateInfo();
  co_return;
}

Task<> DebugBattlePanel::WaitNextStep() {
  // The toggle is read at each step, so stepping can be switched on or off during a fight. A wait
  // that has already begun still needs its click.
  if (!Part("stepToggle").Get("checked").toBool()) return {};
  return UIExtension::WaitForClick(Part("nextStepButton"));
}

Task<> DebugBattlePanel::DebugLog(std::string log) {
  log_->Append(log);
  Part("roundText").SetText(Format("回合:{0}", left_->Fighter()->ActionRound));
  return {};
}

Task<> DebugBattlePanel::UseSkill(BattleRolePtr role, SkillInstancePtr skill, RoleValueChange changeValues, int,
                                  std::function<void()>) {
  return Report(std::move(role), Format("使用技能:{0} 血量变化:{1} 内力变化:{2} 护盾变化:{3}", skill->Data().Name,
                                        changeValues.Hp, changeValues.Mp, changeValues.Hudun));
}

Task<> DebugBattlePanel::TaskDamage(BattleRolePtr role, RoleValueChange changeValues) {
  // For whoever tunes a battle: the change of health itself, a loss below zero.
  return Report(std::move(role), Format("受到伤害:{0}", changeValues.Hp));
}

Task<> DebugBattlePanel::ChangeHp(BattleRolePtr role, int hp) { return Report(std::move(role), Signed("HP:", hp)); }

Task<> DebugBattlePanel::ChangeMp(BattleRolePtr role, int mp) { return Report(std::move(role), Signed("MP:", mp)); }

Task<> DebugBattlePanel::ChangeHuDun(BattleRolePtr role, int hudun) {
  return Report(std::move(role), Signed("护盾:", hudun));
}

Task<> DebugBattlePanel::UpdateSp() {
  left_->UpdateInfo();
  right_->UpdateInfo();
  return {};
}

}  // namespace kalvor
