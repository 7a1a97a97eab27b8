/*
 * Shows the hero's cards as a row of slots and reports a picked card through onPick. A changed
 * hand rebuilds the whole row, and Raise then marks the slot of the raised card. The lists of
 * cards and slots run in parallel, and Raise depends on that.
 */
#include "map_view/hud/card_hand.hpp"

#include "config/records/map.hpp"
#include "data/map_player.hpp"
#include "map_view/hud/hint_panel.hpp"
#include "ui/choices/card_item_ui.hpp"

namespace kalvor {

void CardHand::RefreshCardInfo(const MapPlayer& player) {
  // Every change of the hero ends up here, and a card that was made anew would lose the press on it.
  if (player.HandCards == cards_) return;
  cards_ = player.HandCards;
  for (const SceneObject& slot : std::exchange(slots_, {})) slot.Destroy();
  Object().Set("count", static_cast<int>(cards_.size()));
  for (const MapCardInstancePtr& card : cards_) {
    const cfg::MapCard& record = card->Data();
    // The size before the push is the new slot's index, so places run 0, 1, 2.
    const SceneObject slot = Object().Add().Set("place", static_cast<int>(slots_.size()));
    // Stored before the item is checked, so a card without an item still has its slot and the
    // indexes keep matching.
    slots_.push_back(slot);
    const CardItemUI* item = UITools::CreateCardItemUI(record, [this, card] { onPick(card); });
    if (!item) continue;
    HintPanel::Explain(item->Object().SetParent(slot), record.ShowName, record.Desc);
    item->Object().On(PointerEventType::Enter, [slot] { slot.Set("hovered", true); });
    item->Object().On(PointerEventType::Exit, [slot] { slot.Set("hovered", false); });
  }
  // The new slots carry no mark yet, so the raised card is marked again.
  Raise(raised_);
}

void CardHand::Raise(const MapCardInstancePtr& card) {
  raised_ = card;
  Object().Set("aiming", card != nullptr);
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].Set("raised", cards_[i] == raised_);
}

}  // namespace kalvor
