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
    Explain(Part("attrTexts").Add(), EnumExtensions::ConvertRolePropertyToString(attribute),
            EnumExtensions::GetAttrDesc(attribute));
  }
  Explain(Part("mpRecover"), "内力回复", "每回合回复内力");
}

void PlayerAttrInfoWidget::Bind(MapPlayerPtr player) {
  player_ = std::move(player);
  Refresh();
}

void PlayerAttrInfoWidget::Refresh() {
  if (!player_) return;
  RefreshAttr();
  ShowHealthAndMp(Object(), *player_);
  RefreshTalents();
  Part("xinfaText").SetText(InnerArtEffectsText(*player_->EquippedXinfa));
}

void PlayerAttrInfoWidget::RefreshAttr() const {
  const std::vector<SceneObject> texts = Part("attrTexts").Children();
  for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
    texts.at(i).SetText(Format("{0}:{1}", EnumExtensions::ConvertRolePropertyToString(kAttributes[i]),
                               player_->GetFinalAttribute(kAttributes[i])));
  }
  const BattleRole fighter(player_, true);
  Part("hpRecover").SetText(Format("生命回复:{0}", fighter.GetHpRecover()));
  Part("mpRecover").SetText(Format("内力回复:{0}", fighter.GetMpRecover()));
}

void PlayerAttrInfoWidget::RefreshTalents() {
  const SceneObject list = Part("talents");
  list.ClearChildren();
  for (const std::string& key : player_->TalentsKeys) {
    const cfg::Talent& talent = ConfigTables::Tables().TbTalent.Get(key);
    UIExtension::BindButton(list.Add().SetText(talent.Name), [this, &talent] { ShowInfo(talent.Desc); });
  }
}

void PlayerAttrInfoWidget::ShowInfo(std::string text) {
  RunAsync([&] { return UITools::ShowInfoAsync(std::move(text)); });
}

}  // namespace kalvor
