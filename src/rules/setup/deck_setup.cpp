/*
 * Builds a deck of map cards under limits on its size, its total cost and the copies of a card.
 * The deck is one list of pointers into the card table, with an element for each copy; counts,
 * cost and texts are worked out from it on demand. It starts from a draft or the remembered keys,
 * changes through Add and Remove, and is stored again by Confirm.
 */
#include "rules/setup/deck_setup.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "interpreter/condition_manager.hpp"

namespace kalvor {
namespace {

constexpr char kRememberedCards[] = "LastSelectedMapCards";

}  // namespace

DeckSetup::DeckSetup(const std::optional<std::vector<const cfg::MapCard*>>& draft) {
  // A draft wins over the remembered deck, even when it is empty.
  if (draft) {
    cards_ = *draft;
    return;
  }
  for (const std::string& key : Split(Preferences::GetString(kRememberedCards), ',')) {
    // An unknown key goes in as null, which the test after the loop looks for.
    if (!key.empty()) cards_.push_back(ConfigTables::Tables().TbMapCrad.GetOrDefault(key));
  }
  // A deck that names a card which no longer exists is forgotten whole.
  if (std::ranges::count(cards_, nullptr) > 0) {
    cards_.clear();
    Preferences::SetString(kRememberedCards, "");
  }
}

std::vector<const cfg::MapCard*> DeckSetup::Offered() {
  std::vector<const cfg::MapCard*> cards;
  for (const cfg::MapCard& card : ConfigTables::Tables().TbMapCrad.DataList()) {
    if (ConditionExtension::IsConditionsTrue(card.UnlockConditions)) cards.push_back(&card);
  }
  return cards;
}

std::vector<DeckSetup::Entry> DeckSetup::Entries() const {
  std::vector<Entry> entries;
  for (const cfg::MapCard* card : cards_) {
    // Copies are matched by address: A, B, A gives A with 2, then B with 1.
    const auto entry = std::ranges::find(entries, card, &Entry::card);
    if (entry == entries.end()) {
      entries.push_back({card, 1});
    } else {
      ++entry->count;
    }
  }
  return entries;
}

int DeckSetup::GetTotalCost() const {
  int cost = 0;
  for (const cfg::MapCard* card : cards_) cost += card->Cost;
  return cost;
}

std::string DeckSetup::LimitText() const {
  return Format("牌组上限: {0}/{1}\n费用上限: {2}/{3}", cards_.size(), kDeckSize, GetTotalCost(), kCostLimit);
}

bool DeckSetup::CanAddCard(const cfg::MapCard& card) const {
  // With 28 points spent, a card of cost 2 still fits and one of cost 3 does not.
  return cards_.size() < kDeckSize && GetTotalCost() + card.Cost <= kCostLimit &&
         std::ranges::count(cards_, &card) < card.MaxCount;
}

bool DeckSetup::Add(const cfg::MapCard& card) {
  if (!CanAddCard(card)) {
    UITools::ShowInfoAsync("无法添加该卡牌").Forget();
    return false;
  }
  cards_.push_back(&card);
  return true;
}

void DeckSetup::Remove(const cfg::MapCard& card) {
  // Only the first copy goes, which can change the order of Entries: A, B, A becomes B, A.
  if (const auto copy = std::ranges::find(cards_, &card); copy != cards_.end()) cards_.erase(copy);
}

std::optional<std::vector<const cfg::MapCard*>> DeckSetup::Confirm() const {
  if (cards_.size() != kDeckSize) {
    UITools::ShowInfoAsync("请选择10张卡牌").Forget();
    return std::nullopt;
  }
  Preferences::SetString(kRememberedCards, Join(Transform(cards_, &cfg::MapCard::Key), ","));
  return cards_;
}

}  // namespace kalvor
