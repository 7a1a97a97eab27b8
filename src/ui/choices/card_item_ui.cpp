/*
 * Shows a map card as icon, frame and name, and makes the whole item a button.
 */
#include "ui/choices/card_item_ui.hpp"

#include "config/records/map.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/ui_extension.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

void CardItemUI::Bind(const cfg::MapCard& card) {
  Part("icon").SetPicture(card.Icon.empty() ? "" : IconAddress(card.Icon));
  Part("frame").SetPicture(card.Frame.empty() ? "" : IconAddress(card.Frame));
  Part("name").SetText(card.ShowName);
  // Parent() is the element around the number, so the surroundings of the count are hidden along
  // with it.
  Part("count").SetText("").Parent().SetActive(false);
  // Binds an empty action, which is why CreateCardItemUI sets its callback only after Bind.
  UIExtension::BindButton(Object(), {});
}

CardItemUI* UITools::CreateCardItemUI(const cfg::MapCard& card, std::function<void()> callback) {
  auto* item = ResourceLoader::CreateAssetInstance<CardItemUI>(ResourceLoader::UITemplateAddress("CardItem"));
  // Callers have to expect null when the template gives no item.
  if (!item) return nullptr;
  item->Bind(card);
  UIExtension::BindButton(item->Object(), std::move(callback));
  return item;
}

}  // namespace kalvor
