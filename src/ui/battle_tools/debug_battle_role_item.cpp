/*
 * Holds one side's role in player_ and the fighter made of it in fighter_, and shows both as text.
 * A role loaded here goes through Hold, which sets both. When the panel starts a battle, it hands
 * over the battle's own fighter through Init, and the texts follow that object from then on.
 * UpdateInfo reads the fighter without a check, so Hold or Init has to come first.
 */
#include "ui/battle_tools/debug_battle_role_item.hpp"

#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player_factory.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/ui_extension.hpp"
#include "rules/battle_team_logic.hpp"
#include "ui/battle/battle_report.hpp"
#include "ui/battle_tools/debug_battle_panel.hpp"

namespace kalvor {

void DebugBattleRoleItem::Awake() {
  log_ = Part("debugInfo").AddComponent<BattleLog>();
  log_->keepsEveryLine = true;
  std::vector<std::string> keys;
  // The options keep the order of DataList, because LoadChosenRole uses the chosen index to pick
  // the record from that same list.
  for (const cfg::Role& role : ConfigTables::Tables().TbRole.DataList()) keys.push_back(role.Key);
  Part("roleDropdown").Set("options", keys);
  UIExtension::BindButton(Part("loadButton"), [this] { LoadChosenRole(); });
  UIExtension::BindButton(Part("loadZhujueButton"), [this] { Hold(GameRuntimeData::Instance().Zhujue()); });
  UIExtension::BindButton(Part("attributeButton"), [this] { LogDescription(); });
}

void DebugBattleRoleItem::LoadChosenRole() {
  // at() raises when nothing is chosen and the index is -1.
  const cfg::Role& record =
      ConfigTables::Tables().TbRole.DataList().at(Part("roleDropdown").Get("currentIndex").toInt());
  const int level = ParseInt(Part("levelField").Text());
  const MapPlayerPtr role = MapPlayerFactory::GenerateMapPlayerWithLevel(record, level, MapPlayer::Type::MapEnemy);
  role->MapEnemyKey = record.Key;
  BattleTeamLogic::SetRoleInfo(role->Level, record.Key, role);
  Hold(role);
}

void DebugBattleRoleItem::Hold(MapPlayerPtr player) {
  player_ = std::move(player);
  // The role is relinked and its triggers are rebuilt before a fighter is made of it.
  InitMapPlayer();
  InitBattlePlayer();
}

void DebugBattleRoleItem::LogDescription() const {
  if (!player_) return;
  // The fighter is preferred, as it carries the state of the battle; the role alone serves until
  // there is one.
  const std::string description = fighter_ ? fighter_->GetDescription() : player_->GetDescription();
  LogUtils::Log(description);
  UpdateDebugInfo(description);
}

void DebugBattleRoleItem::Init(BattleRolePtr role) {
  fighter_ = std::move(role);
  log_->Clear();
  UpdateInfo();
}

void DebugBattleRoleItem::InitMapPlayer(MapPlayerPtr player) {
  player_ = std::move(player);
  Part("playerName").SetText(player_->PlayerName);
  std::string skills = "\n";
  // A skill with the key "abc" and two stars adds "abc2 ".
  for (const SkillInstancePtr& skill : player_->EquippedSkills) skills += Format("{0}{1} ", skill->Key, skill->Star);
  Part("equippedSkills").SetText(skills);
}

void DebugBattleRoleItem::InitMapPlayer() {
  player_->BindData();
  player_->InitTriggers();
  // The parameter receives a copy of player_ that is then moved back, so passing the member to its
  // own setter doesn't lose the role.
  InitMapPlayer(player_);
}

void DebugBattleRoleItem::InitBattlePlayer() {
  // This fighter belongs to no battle. It fills the display until Init brings the one that fights.
  fighter_ = std::make_shared<BattleRole>(player_, isLeft_);
  UpdateInfo();
}

void DebugBattleRoleItem::AddBuff(std::string buffKey, int level) {
  // Holding the shared pointer keeps the battle alive until this method returns, even if its panel
  // lets go of it.
  const std::shared_ptr<BattleManager> battle = DebugBattlePanel::LatestBattle();
  if (!battle || !fighter_) throw std::logic_error("A buff needs a battle.");
  const auto buff = std::make_shared<BuffInstance>(std::move(buffKey), level, fighter_.get());
  // The task is not awaited, so the texts below show whatever state AddBuff has reached by then.
  battle->BattleLogic()->AddBuff(*fighter_, buff, level, nullptr).Forget();
  UpdateInfo();
}

void DebugBattleRoleItem::AddSkill(std::string skillKey, int level) {
  if (!player_) throw std::logic_error("A skill needs a role.");
  // The skill has to be in the list before the triggers are rebuilt. fighter_ is left as it is.
  player_->EquippedSkills.push_back(std::make_shared<SkillInstance>(std::move(skillKey), level, player_));
  player_->InitTriggers();
  InitMapPlayer(player_);
}

void DebugBattleRoleItem::UpdateDebugInfo(std::string_view info) const { log_->Append(info); }

void DebugBattleRoleItem::UpdateInfo() const {
  const BattleRole& role = *fighter_;
  Part("portrait").SetPicture(PortraitOf(role));
  // InitMapPlayer writes the same label from the role, so whichever of the two runs last decides
  // the name shown.
  Part("playerName").SetText(role.PlayerName());
  Part("hp").SetText(Format("HP:{0}/{1}", role.CurHp, role.MaxHp));
  Part("mp").SetText(Format("MP:{0}/{1}", role.CurMp, role.MaxMp));
  Part("sp").SetText(Format("SP:{0}", role.Sp));
  Part("hudun").SetText(Format("护盾:{0}", role.Hudun));
  std::string buffs;
  for (const BuffInstancePtr& buff : role.Buffs) buffs += Format("{0}{1} ", buff->Key(), buff->Level());
  Part("buffs").SetText(buffs);
}

}  // namespace kalvor
