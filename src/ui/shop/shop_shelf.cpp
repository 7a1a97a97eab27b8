/*
 * Lists a shop's goods as rows and shows the clicked one in a detail view. Show rebuilds the rows
 * and drops the selection, a click on a row runs Select, and Select stores the item that the shop
 * panel reads for its next trade.
 */
#include "ui/shop/shop_shelf.hpp"

#include "config/tables.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/pictures.hpp"
#include "engine/scene/rich_text.hpp"
#include "engine/scene/ui_extension.hpp"
#include "rules/bonus/bonus_card.hpp"
#include "rules/models/shop_visit.hpp"
#include "ui/battle/shape_ui.hpp"

namespace kalvor {
namespace {

// An entry names no icon, so this looks for the record behind it. Empty when there is none.
std::string PictureOf(const ShopItem& item) {
  const cfg::Role* mate = ConfigTables::Tables().TbRole.GetOrDefault(item.Key);
  // Both conditions are needed: an item of another type may share its key with a role.
  if (mate && item.Type == ShopItem::ItemType::Teammate) return PortraitAddress(mate->Avatar);
  // The key is tried without its last underscore part, then the name. A key "sword_12" gives
  // "sword"; without an underscore rfind returns npos and the whole key is used. A key "_3" gives
  // an empty name, which is skipped.
  for (const std::string& name : {item.Key.substr(0, item.Key.rfind('_')), item.Name}) {
    if (!name.empty() && Pictures::Exists(IconAddress(name))) return IconAddress(name);
  }
  return "";
}

void ShowNameAndIcon(const SceneObject& view, const ShopItem& item) {
  view["name"].SetText(item.Name);
  view["icon"].SetPicture(PictureOf(item)).SetText(StripRichText(item.Name));
}

}  // namespace

void ShopShelf::Show(const ShopItems& items) {
  selected_ = nullptr;
  Part("detail").SetActive(false);
  const SceneObject list = Part("goods");
  list.ClearChildren();
  for (const ShopItemPtr& item : items) {
    const SceneObject row = list.Add();
    ShowNameAndIcon(row, *item);
    row["count"].SetText(Format("x{0}", item->Count));
    row["price"].SetText(ToText(item->Price));
    UIExtension::BindButton(row, [this, item, row] { Select(item, row); });
  }
}

void ShopShelf::Select(const ShopItemPtr& item, const SceneObject& row) {
  selected_ = item;
  // Walks over all rows, so that the row selected before loses its mark.
  for (const SceneObject& other : Part("goods").Children()) other.Set("selected", other == row);
  const SceneObject detail = Part("detail").SetActive(true);
  ShowNameAndIcon(detail, *item);
  detail["info"].SetText(item->Info);
  const std::optional<ShapePreview> preview = GetShapePreview(*item);
  // Hiding the preview matters when the item has no shape, or the shape of an earlier item would
  // stay in view.
  detail["preview"].SetActive(preview.has_value());
  if (preview) ShapeUI::Of(detail["shape"]).SetBlockShape(preview->shape, preview->showEmpty);
}

}  // namespace kalvor
