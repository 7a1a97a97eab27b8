/*
 * Fills the window with a title and cards, then waits on one completion source that either a card
 * or the close button completes.
 */
#include "ui/choices/select_item_panel.hpp"

#include "ui/choices/bonus_select_item_ui.hpp"

namespace kalvor {

Task<std::optional<std::size_t>> SelectItemPanel::WaitSelectItem(std::string title, std::vector<BonusCard> cards) {
  Part("title").SetText(title);
  ShowBonusCards(Part("cards"), cards, [this](std::size_t card) { choice_.SetResult(card); });
  UIExtension::BindAnswer(UIExtension::MarkWayOut(Part("close")), [this] { choice_.SetResult(std::nullopt); });
  return choice_.Wait();
}

}  // namespace kalvor
