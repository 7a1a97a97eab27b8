/*
 * Shows the compact status of either a map role or a fighter. Both Bind methods store their
 * subject and go through Refresh, which prefers the fighter once there is one and takes the
 * picture and name from his owner. Health, inner force and attributes then come from the fighter's
 * current values in battle, or else from the role itself. The build button leads to the full sheet
 * and redraws this one afterwards.
 */
#include "ui/role/role_info_widget.hpp"

#include "battle/battle_role.hpp"
#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/scene/ui_extension.hpp"
#include "rules/bonus/bonus_card.hpp"
#include "ui/battle/hint_box.hpp"
#include "ui/role/player_panel.hpp"
#include "ui/role/role_bars.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {

void RoleInfoWidget::BindPlayer(MapPlayerPtr player) {
  player_ = std::move(player);
  Refresh();
  BindDetail([this] { return player_->GetDescription(); });
}

void RoleInfoWidget::BindBattleRole(BattleRolePtr fighter) {
  battleRole_ = std::move(fighter);
  Object().Set("fighting", true);
  Refresh();
  BindDetail([this] { return battleRole_->GetDescription(); });
  UIExtension::BindButton(Part("buildButton"), [this] { RunAsync([this] { return OpenBuild(); }); });
}

// The description is asked for at the click and not at binding, so it tells the state of that
// moment.
void RoleInfoWidget::BindDetail(std::function<std::string()> describe) {
  UIExtension::BindButton(Part("detailButton"),
                          [this, describe] { RunAsync([&] { return UITools::ShowInfoAsync(describe()); }); });
}

void RoleInfoWidget::Refresh() {
  const MapPlayerPtr& role = battleRole_ ? battleRole_->Owner : player_;
  if (!role) return;
  Part("head").Set("avatar", role->Data().Avatar);
  Part("roleName").SetText(role->PlayerName);
  if (battleRole_)
    ShowFighter();
  else
    ShowPlayer();
  RefreshAttributes();
}

void RoleInfoWidget::ShowPlayer() const {
  Part("moneyText").SetText(ToText(player_->Money()));
  Part("levelText").SetText(ToText(player_->Level));
  ShowHealthAndMp(Object(), *player_);
  ShowExperience(Object(), *player_);
}

void RoleInfoWidget::ShowFighter() {
  ShowOnBar(Part("hpBar"), battleRole_->CurHp, battleRole_->CurMaxHp());
  ShowOnBar(Part("mpBar"), battleRole_->CurMp, battleRole_->CurMaxMp());
  Part("shield").SetActive(battleRole_->Hudun > 0);
  Part("shieldText").SetText(ToText(battleRole_->Hudun));
  SelectSkillShow("");
  Part("buildButton")
      .SetActive(GameRuntimeData::Current() && battleRole_->Owner == GameRuntimeData::Instance().Zhujue());
  RefreshBuff();
}

void RoleInfoWidget::RefreshAttributes() const {
  for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
    const RoleProperty attribute = kAttributes[i];
    const int value = battleRole_ ? battleRole_->GetCurAttribute(attribute) : player_->GetFinalAttribute(attribute);
    // The index in kAttributes picks the part, so the layout needs attribute0, attribute1 and so
    // on in that same order.
    Part(Format("attribute{0}", i)).SetText(ToText(value));
  }
}

void RoleInfoWidget::SelectSkillShow(std::string_view skillKey) const {
  if (!battleRole_) return;
  const auto& skills = battleRole_->Owner->EquippedSkills;
  // An iterator is compared below instead of the key, so only the first match is marked: with keys
  // a, b, b and skillKey b, just the line numbered 1 gets the sign. An unknown key yields end(),
  // which marks nothing.
  const auto marked = std::ranges::find(skills, skillKey, &SkillInstance::Key);
  std::string text;
  for (auto skill = skills.begin(); skill != skills.end(); ++skill)
    text += Format(skill == marked ? "※{0}.{1}\n" : "{0}.{1}\n", skill - skills.begin(), (*skill)->GetShowName());
  Part("skillSequence").SetText(text);
}

void RoleInfoWidget::RefreshBuff() {
  // An item that is destroyed under the pointer never hears of its leaving.
  const auto hideHint = [this] {
    // The flag limits this to a hint that this widget has raised itself, so refreshing does not
    // close one shown by others.
    if (std::exchange(showsBuffHint_, false)) UITools::HideHint();
  };
  hideHint();
  const SceneObject root = Part("buffRoot");
  root.ClearChildren();
  for (const BuffInstancePtr& buff : battleRole_->Buffs) {
    const cfg::Buff& record = buff->Data();
    const SceneObject item = root.Add().SetPicture(IconAddress(record.Key));
    item["Num/Text"].SetText(ToText(buff->Level()));
    // The handler holds the buff by its pointer and reads the level while hovering, whereas the
    // number on the item dates from the last refresh.
    const auto showHint = [this, buff, &record] {
      showsBuffHint_ = true;
      UITools::ShowHint(record.Name, Format("等级：{0}\n{1}", buff->Level(), record.Desc));
    };
    BindHoverHint(item, showHint, hideHint);
    item.On(PointerEventType::Up, hideHint);
  }
}

Task<> RoleInfoWidget::OpenBuild() {
  co_await PlayerPanel::Visit(battleRole_->Owner);
  // The visit completes only once the sheet is closed, so whatever was changed there is shown here
  // at once.
  Refresh();
}

}  // namespace kalvor
