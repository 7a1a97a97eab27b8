/*
 * Lets the player put together a deck and answers with the chosen cards. WaitSelectCards sets up
 * the rules object, binds the buttons, lists the offers and returns a task that the back or
 * confirm button completes. Clicks change only setup_, and Refresh then brings the view in line
 * with it.
 */
#include "ui/setup/deck_building_panel.hpp"

#include <algorithm>

#include "config/records/map.hpp"
#include "data/dialogs.hpp"
#include "engine/core/text.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {
namespace {

constexpr double kLongPress = 0.3;

// A long press explains the card.
void BindCard(const SceneObject& view, const cfg::MapCard& card, std::function<void()> onClick) {
  // The long-press handler refers to the card itself, so the record must outlive the view.
  view["icon"].SetPicture(IconAddress(card.Icon));
  view["cost"].SetText(Format("费用:{0}", card.Cost));
  UIExtension::BindButton(
      view, std::move(onClick), [&card] { UITools::ShowInfoAsync(card.Desc).Forget(); }, kLongPress);
}

}  // namespace

Task<SetupAnswer<cfg::MapCard>> DeckBuildingPanel::WaitSelectCards(SetupDraft<cfg::MapCard> draft) {
  setup_.emplace(draft);
  UIExtension::BindWayOut(Part("back"), [this] { choice_.SetResult({.chosen = setup_->Cards()}); });
  UIExtension::BindButton(Part("confirm"), [this] {
    // Without a confirmed deck nothing is answered and the window stays open for further changes.
    if (const auto deck = setup_->Confirm()) choice_.SetResult({.goesOn = true, .chosen = *deck});
  });
  for (const cfg::MapCard* card : DeckSetup::Offered()) AddOffer(*card);
  Refresh();
  return choice_.Wait();
}

void DeckBuildingPanel::AddOffer(const cfg::MapCard& card) {
  const SceneObject offer = Part("offers").Add();
  offer["name"].SetText(card.ShowName);
  offer["description"].SetText(card.Desc);
  offer["limit"].SetText(Format("上限:{0}", card.MaxCount));
  BindCard(offer, card, [this, &card] {
    if (setup_->Add(card)) Refresh();
  });
  offers_.emplace_back(&card, offer);
}

void DeckBuildingPanel::Refresh() {
  Part("limits").SetText(setup_->LimitText());
  const std::vector<DeckSetup::Entry> entries = setup_->Entries();
  const SceneObject deck = Part("deck");
  deck.ClearChildren();
  for (const auto& [card, count] : entries) {
    const SceneObject entry = deck.Add();
    entry["name"].SetText(Format("{0}x{1}", card->ShowName, count));
    BindCard(entry, *card, [this, card] {
      setup_->Remove(*card);
      Refresh();
    });
  }
  // The offers stay in place and only get new values, unlike the deck list, which is rebuilt.
  // Cards are matched by address: one with two copies in the deck gets 2, one without an entry
  // gets 0.
  for (const auto& [card, offer] : offers_) {
    const auto entry = std::ranges::find(entries, card, &DeckSetup::Entry::card);
    offer.Set("copies", entry == entries.end() ? 0 : entry->count).Set("addable", setup_->CanAddCard(*card));
  }
}

}  // namespace kalvor
