/*
 * Supplies the panel before a battle with its enemy texts, its one-time introduction and the
 * decision whether the fight may start. The texts describe the first enemy only. TryStart relies
 * on CanStart, which tests the bag against the board through a temporary SkillBoardEditor.
 */
#include "rules/models/battle_preparation.hpp"

#include <algorithm>

#include "data/dialogs.hpp"
#include "data/global_save_data.hpp"
#include "data/map_player.hpp"
#include "engine/core/text.hpp"
#include "rules/models/skill_board_editor.hpp"

namespace kalvor {
namespace {

// Shown one after another in this order.
constexpr const char* kIntroduction[] = {
    "终于到了紧张刺激的战斗了！战斗将以半即时制的方式进行，双方角色将以身法决定行动速率。",
    "每当角色行动时，都将会将丹田内放置的所有招式按顺序打出，如果内力不足以打出，则会跳过该招式，继续下一个招式。",
    "将左侧的招式长按拖拽进空余的丹田格内，就可以将招式放置进丹田格（视为角色装备了该招式）。",
    "在长按招式的状态下右键，则可以旋转该招式，使用这个办法尽可能将更多招式放进丹田，并组成强力组合吧！",
};

}  // namespace

BattlePreparation::BattlePreparation(MapPlayerPtr player, std::vector<MapPlayerPtr> enemies)
    : player_(std::move(player)), enemies_(std::move(enemies)) {}

std::string BattlePreparation::EnemyAttrText() const {
  return enemies_.empty() ? "" : enemies_.front()->GetDescription();
}

std::string BattlePreparation::EnemySkillText() const {
  std::string text;
  if (enemies_.empty()) return text;
  const MapPlayer& enemy = *enemies_.front();
  for (const SkillInstancePtr& skill : enemy.Skills) text += skill->GetSkillDesc() + "\n";
  // An empty box would read as a fault of the window.
  return text.empty() ? Format("{0}没有任何招式。", enemy.PlayerName) : text;
}

Task<> BattlePreparation::Introduce() {
  if (GlobalSaveData::Instance().KeyValues.Contains("FirstBattle")) co_return;
  for (const char* line : kIntroduction) co_await UITools::ShowDialogAsync("旁白", line);
  // Set only after the last line, so an introduction that is cut short plays again before the next
  // battle.
  GlobalSaveData::Instance().AddKeyValues("FirstBattle", 1);
}

// A bare board is accepted when no skill fits, which includes an empty bag, because none_of holds
// for an empty range. Otherwise a player with nothing to equip could never start. The placements
// are searched only while the board is bare.
bool BattlePreparation::CanStart() const {
  const SkillBoardEditor editor(player_);
  const auto fits = [&](const SkillInstancePtr& skill) { return editor.FindPlacement(skill).has_value(); };
  return !player_->EquippedSkills.empty() || std::ranges::none_of(player_->Skills, fits);
}

bool BattlePreparation::TryStart() const {
  if (CanStart()) return true;
  UITools::ShowMessage("请装备上技能再进入战斗！");
  return false;
}

}  // namespace kalvor
