/*
 * Fills the character sheet with the figures of the bound role and keeps them current. Bind stores
 * the role and draws it; afterwards both the attribute event and Update lead to Refresh, which
 * takes a snapshot with Read and redraws from it. Update compares a new snapshot with the last one
 * to notice changes. OnSpawn has to come first, since it creates the texts that RefreshAttr fills.
 */
#include "ui/role/player_attr_info_widget.hpp"

#include "battle/battle_role.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "engine/scene/ui_extension.hpp"
#include "ui/battle/hint_box.hpp"
#include "ui/role/role_bars.hpp"

namespace kalvor {
namespace {

void Explain(const SceneObject& text, std::string title, std::string desc) {
  BindHoverHint(
      text, [title, desc] { UIBase::EventManager().Send(GameEventID::OnShowHudHintInfo, title, desc); },
      [] { UIBase::EventManager().Send(GameEventID::OnShowHudHintInfo, "", ""); });
}

}  // namespace

void PlayerAttrInfoWidget::OnSpawn() {
  AddUIEvent(GameEventID::OnPlayerAttributeChanged, this, &PlayerAttrInfoWidget::OnPlayerAttrChange);
  UIExtension::BindButton(Part("moreButton"), [this] { ShowInfo(player_->GetAllTriggerDesc()); });
  for (const RoleProperty attribute : kAttributes) {
    // One text for each attribute, added in the order of kAttributes; RefreshAttr finds them again
    // by position alone.
    Explain(Part("attrTexts").Add(), EnumExtensions::ConvertRolePropertyToString(attribute),
            EnumExtensions::GetAttrDesc(attribute));
  }
  Explain(Part("mpRecover"), "内力回复", "每回合回复内力");
}

void PlayerAttrInfoWidget::Bind(MapPlayerPtr player) {
  player_ = std::move(player);
  Refresh();
}

// A figure that is not part of Shown cannot make Update redraw, so a newly displayed one has to be
// added here too. The role must have inner art equipped, as EquippedXinfa is dereferenced.
PlayerAttrInfoWidget::Shown PlayerAttrInfoWidget::Read(const MapPlayerPtr& player) {
  // A fighter is made only to tell the recoveries.
  const BattleRole fighter(player, true);
  return {.role = RoleGlance::Of(*player),
          .hpRecover = fighter.GetHpRecover(),
          .mpRecover = fighter.GetMpRecover(),
          .talents = player->TalentsKeys.Names(),
          .innerArt = InnerArtEffectsText(*player->EquippedXinfa)};
}

// Most commands change the role without a word to the views, and the sheet may be open meanwhile.
void PlayerAttrInfoWidget::Update() {
  if (player_ && Read(player_) != shown_) Refresh();
}

void PlayerAttrInfoWidget::Refresh() {
  if (!player_) return;
  // Compared before shown_ is overwritten, or the old names would be lost. The first call has
  // nothing to compare with and builds the list.
  const bool talentsChanged = !shown_ || shown_->talents != player_->TalentsKeys.Names();
  shown_ = Read(player_);
  RefreshAttr();
  ShowHealthAndMp(Object(), *player_);
  // Rebuilt only when they change, so that a talent under the pointer can still be clicked.
  if (talentsChanged) RefreshTalents();
  Part("xinfaText").SetText(shown_->innerArt);
}

void PlayerAttrInfoWidget::RefreshAttr() const {
  const std::vector<SceneObject> texts = Part("attrTexts").Children();
  for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
    texts.at(i).SetText(
        Format("{0}:{1}", EnumExtensions::ConvertRolePropertyToString(kAttributes[i]), shown_->role.attributes.at(i)));
  }
  Part("hpRecover").SetText(Format("生命回复:{0}", shown_->hpRecover));
  Part("mpRecover").SetText(Format("内力回复:{0}", shown_->mpRecover));
}

void PlayerAttrInfoWidget::RefreshTalents() {
  const SceneObject list = Part("talents");
  list.ClearChildren();
  for (const std::string& key : player_->TalentsKeys) {
    // The click handler keeps a reference to this record, so the tables must stay in place as long
    // as the list does.
    const cfg::Talent& talent = ConfigTables::Tables().TbTalent.Get(key);
    UIExtension::BindButton(list.Add().SetText(talent.Name), [this, &talent] { ShowInfo(talent.Desc); });
  }
}

void PlayerAttrInfoWidget::ShowInfo(std::string text) {
  RunAsync([&] { return UITools::ShowInfoAsync(std::move(text)); });
}

}  // namespace kalvor
