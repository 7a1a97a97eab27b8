/*
 * Fills the status, quest and boss progress displays, and skips the work when nothing shown has
 * changed. StatusPanel compares a snapshot of the hero with the last one, QuestPanel compares its
 * finished text, and BossProgress compares with the labels already on the bar. The snapshot has to
 * cover what Refresh draws, since a value outside it would not trigger a redraw by itself.
 */
#include "map_view/hud/status_panels.hpp"

#include "config/tables.hpp"
#include "data/game_event_id.hpp"
#include "engine/scene/ui_extension.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "run/map_game_manager.hpp"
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
    // The attribute's string serves as the part's name, by which Refresh finds it again.
    const std::string name = MapPlayer::GetAttrString(property);
    HintPanel::Explain(Part("attributes").Add().SetName(name), name, EnumExtensions::GetAttrDesc(property));
  }
  UIExtension::BindButton(Part("life"), [] {
    // Read at the click, so the message gives the current count.
    UITools::ShowMessage("生命值为0时，游戏结束", Format("当前生命值：{0}", MapGameManager::GameData().LifeCount));
  });
}

StatusPanel::Shown StatusPanel::Read(const MapPlayer& hero) {
  return {.hero = RoleGlance::Of(hero),
          .lives = MapGameManager::GameData().LifeCount,
          .buffs = {hero.Buffs.begin(), hero.Buffs.end()}};
}

void StatusPanel::Refresh(const MapPlayer& hero) {
  Shown now = Read(hero);
  // Before the first refresh shown_ is empty and equals no snapshot, so the first call always
  // draws.
  if (now == shown_) return;
  // Has to be worked out before shown_ is overwritten. The first refresh counts as a change.
  const bool buffsChanged = !shown_ || now.buffs != shown_->buffs;
  shown_ = std::move(now);
  const RoleGlance& shown = shown_->hero;
  Part("portrait").Set("avatar", shown.avatar);
  Part("name").SetText(shown.name);
  Part("level").SetText(Format("Lv.{0}", shown.level));
  Part("money").SetText(ToText(shown.money));
  Part("life").Set("count", shown_->lives);
  for (std::size_t i = 0; i < std::size(kAttributes); ++i)
    Part(MapPlayer::GetAttrString(kAttributes[i])).SetText(ToText(shown.attributes[i]));
  ShowHealthAndMp(Object(), hero);
  ShowExperience(Object(), hero);
  if (buffsChanged) RefreshBuffs();
}

void StatusPanel::RefreshBuffs() {
  // The entries are rebuilt as a whole, so buffs that ran out disappear. This also replaces an
  // entry under the pointer, which is why it is done for changed buffs alone.
  Part("buffs").ClearChildren();
  for (const auto& [key, rounds] : shown_->buffs) {
    const cfg::MapBuff& buff = ConfigTables::Tables().TbMapBuff.Get(key);
    const std::string text = Format("剩余回合：{0}\n{1}", rounds, buff.Desc);
    const SceneObject entry = Part("buffs").Add().Set("title", buff.Name).SetText(ToText(rounds));
    // The hint text is fixed with the entry; a new round count changes the snapshot and makes a
    // new entry.
    entry.On(PointerEventType::Enter, [name = buff.Name, text] { UITools::ShowHint(name, text); });
  }
}

void QuestPanel::OnSpawn() { AddUIEvent(GameEventID::OnTaskStatusChanged, this, &QuestPanel::RefreshTask); }

void QuestPanel::RefreshTask() {
  std::string text;
  for (const TaskInstancePtr& task : MapGameManager::GameData().Tasks)
    text += task->TaskName + (task->IsAccomplished() ? kAccomplished : "") + "\n" + task->Describe() + "\n\n";
  Show(std::move(text));
}

void QuestPanel::Show(std::string text) {
  // shown_ starts without a value, so even an empty first text is written.
  if (text == shown_) return;
  Object().SetText(text);
  shown_ = std::move(text);
}

void BossProgress::BindHint(const SceneObject& bar) {
  bar["bossBar"].On(PointerEventType::Enter,
                    [] { UITools::ShowHint("胜利目标", "30、70、120回合各进行一次BOSS战，如果输了直接GAME OVER"); });
}

void BossProgress::Refresh(const SceneObject& bar) {
  const int round = MapGameManager::CurrentRound();
  // The labels themselves are the memory of the last refresh, so no state is kept here.
  if (bar["round"].Text() == ToText(round) && bar["xun"].Text() == ToText(MapGameManager::CurrentXun())) return;
  bar["xun"].SetText(ToText(MapGameManager::CurrentXun()));
  bar["round"].SetText(ToText(round));
  // Round 30 of 120 gives 0.25. Without the cast the integer division would stay 0 until the last
  // round.
  bar["bossBar"].Set("value", static_cast<double>(round) / kLastRound);
  // A point is marked one round early: 30 is reached from round 29 on, and 1 from round 0. The
  // parts are named by these numbers.
  for (const int point : kRoundCheckPoints) bar[ToText(point)].Set("reached", round >= point - 1);
}

}  // namespace kalvor
