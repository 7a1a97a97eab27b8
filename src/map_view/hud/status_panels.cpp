#include "map_view/hud/status_panels.hpp"

#include "config/tables.hpp"
#include "data/game_event_id.hpp"
#include "engine/scene/ui_extension.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "run/map_game_manager.hpp"
#include "ui/role/role_bars.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {
namespace {

constexpr int kRoundCheckPoints[] = {1, 30, 70, 120};
constexpr int kLastRound = 120;
// The task itself ends when the story moves on, at a later moment of its own.
constexpr char kAccomplished[] = "<color=#2e7d32>（已达成）</color>";

}  // namespace

void StatusPanel::OnSpawn() {
  for (const RoleProperty property : kAttributes) {
    const std::string name = MapPlayer::GetAttrString(property);
    HintPanel::Explain(Part("attributes").Add().SetName(name), name, EnumExtensions::GetAttrDesc(property));
  }
  UIExtension::BindButton(Part("life"), [] {
    UITools::ShowMessage("生命值为0时，游戏结束", Format("当前生命值：{0}", MapGameManager::GameData().LifeCount));
  });
}

void StatusPanel::Refresh(const MapPlayer& hero) {
  Part("portrait").Set("avatar", hero.Data().Avatar);
  Part("name").SetText(hero.PlayerName);
  Part("level").SetText(Format("Lv.{0}", hero.Level));
  Part("money").SetText(ToText(hero.Money()));
  Part("life").Set("count", MapGameManager::GameData().LifeCount);
  for (const RoleProperty property : kAttributes)
    Part(MapPlayer::GetAttrString(property)).SetText(ToText(hero.GetFinalAttribute(property)));
  ShowHealthAndMp(Object(), hero);
  ShowExperience(Object(), hero);
  RefreshBuffs(hero);
}

void StatusPanel::RefreshBuffs(const MapPlayer& hero) {
  std::vector<std::pair<std::string, int>> buffs(hero.Buffs.begin(), hero.Buffs.end());
  if (buffs == shownBuffs_) return;
  shownBuffs_ = std::move(buffs);
  Part("buffs").ClearChildren();
  for (const auto& [key, rounds] : shownBuffs_) {
    const cfg::MapBuff& buff = ConfigTables::Tables().TbMapBuff.Get(key);
    const std::string text = Format("剩余回合：{0}\n{1}", rounds, buff.Desc);
    const SceneObject entry = Part("buffs").Add().Set("title", buff.Name).SetText(ToText(rounds));
    entry.On(PointerEventType::Enter, [name = buff.Name, text] { UITools::ShowHint(name, text); });
  }
}

void QuestPanel::OnSpawn() { AddUIEvent(GameEventID::OnTaskStatusChanged, this, &QuestPanel::RefreshTask); }

void QuestPanel::RefreshTask() {
  std::string text;
  for (const TaskInstancePtr& task : MapGameManager::GameData().Tasks)
    text += task->TaskName + (task->IsAccomplished() ? kAccomplished : "") + "\n" + task->Describe() + "\n\n";
  Object().SetText(text);
}

void BossProgress::BindHint(const SceneObject& bar) {
  bar["bossBar"].On(PointerEventType::Enter,
                    [] { UITools::ShowHint("胜利目标", "30、70、120回合各进行一次BOSS战，如果输了直接GAME OVER"); });
}

void BossProgress::Refresh(const SceneObject& bar) {
  const int round = MapGameManager::CurrentRound();
  bar["xun"].SetText(ToText(MapGameManager::CurrentXun()));
  bar["round"].SetText(ToText(round));
  bar["bossBar"].Set("value", static_cast<double>(round) / kLastRound);
  for (const int point : kRoundCheckPoints) bar[ToText(point)].Set("reached", round >= point - 1);
}

}  // namespace kalvor
