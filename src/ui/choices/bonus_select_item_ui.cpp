/*
 * Fills a list with cards for the offers and reports a choice by its position. ShowBonusCards
 * gives each card a callback that carries its index, or an empty one if nothing may be chosen, and
 * Bind decides from that callback whether the card is choosable.
 */
#include "ui/choices/bonus_select_item_ui.hpp"

#include "engine/scene/pictures.hpp"
#include "engine/scene/ui_extension.hpp"
#include "ui/battle/shape_ui.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {
namespace {

void ShowDetail(const BonusCard& card) {
  if (card.detail == BonusCard::Detail::Hint) UITools::ShowHint(card.title, card.description, true);
  if (card.detail == BonusCard::Detail::Message) UITools::ShowMessage(card.description);
}

}  // namespace

void BonusSelectItemUI::Bind(const BonusCard& card, std::function<void()> onChoose) {
  Part("name").SetText(card.title);
  Part("description").SetText(card.description);
  // Only an address that is set but has no picture gets the fallback; an empty one is passed on
  // unchanged.
  Part("icon").SetPicture(card.icon.empty() || Pictures::Exists(card.icon) ? card.icon : std::string(kFallbackIcon));
  // onChoose is tested here because it is moved away below.
  Object().Set("hasShape", card.shape.has_value()).Set("choosable", static_cast<bool>(onChoose));
  if (card.shape) ShapeUI::Of(Part("shape")).SetBlockShape(*card.shape);
  UIExtension::BindAnswer(Part("choose"), std::move(onChoose));
  // The click handler keeps its own copy of the card, since the caller's may be gone by then.
  for (const SceneObject& face : {Object(), Part("words")})
    UIExtension::BindButton(face, [card] { ShowDetail(card); }, card.detail != BonusCard::Detail::None);
}

void ShowBonusCards(const SceneObject& list, const std::vector<BonusCard>& cards,
                    const std::function<void(std::size_t)>& onChoose) {
  list.ClearChildren();
  list.Set("count", static_cast<int>(cards.size())).Set("contentY", 0);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    std::function<void()> choose;
    // The index is captured by value, so the third card still reports 2 after the loop has ended.
    if (onChoose) choose = [onChoose, i] { onChoose(i); };
    list.Add().AddComponent<BonusSelectItemUI>()->Bind(cards[i], choose);
  }
}

}  // namespace kalvor
