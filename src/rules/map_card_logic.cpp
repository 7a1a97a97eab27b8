/*
 * Moves map cards between a role's deck, hand and discard pile, and creates new card instances for
 * them. The front of the deck vector is the top: DrawCard takes from there, and AddCardToDeck
 * appends at the other end. A drawn card goes to the hand and, if permanent, on to the discard
 * pile, which flows back into the deck once that runs out. All state lives in the role.
 */
#include "rules/map_card_logic.hpp"

#include <algorithm>

#include "config/records.hpp"
#include "data/map_player.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"

namespace kalvor::MapCardLogic {
namespace {

using Pile = std::vector<MapCardInstancePtr>;

void MoveAll(Pile& from, Pile& to) {
  to.insert(to.end(), from.begin(), from.end());
  from.clear();
}

// Yields the first match by card id, or the pile's end; callers must test for that before writing
// through it.
Pile::iterator FindCard(Pile& pile, const std::string& cardId) {
  return std::ranges::find(pile, cardId, &MapCardInstance::CardId);
}

}  // namespace

void InitDeck(const MapPlayerPtr& role, const std::vector<const cfg::MapCard*>& initCards) {
  role->Deck.clear();
  for (const cfg::MapCard* card : initCards) AddCardToDeck(role, card->Key, 1);
  ShuffleDeck(role);
}

// Each position swaps with a random one from itself to the end. The range has to include i, so
// that a card can also stay where it is.
void ShuffleDeck(const MapPlayerPtr& role) {
  Pile& deck = role->Deck;
  for (int i = 0; i < CountOf(deck); ++i) std::swap(deck[i], deck[EngineRandom::Range(i, CountOf(deck))]);
}

void DrawCard(const MapPlayerPtr& role, int count) {
  for (int i = 0; i < count; ++i) {
    // Tested for each card, so one draw can span a refill: with 1 card in the deck and 3
    // discarded, a draw of 2 takes the last card, shuffles the 3 in and takes one of them.
    if (role->Deck.empty()) {
      MoveAll(role->DiscardPile, role->Deck);
      ShuffleDeck(role);
    }
    if (role->Deck.empty()) return;
    role->HandCards.push_back(role->Deck.front());
    role->Deck.erase(role->Deck.begin());
  }
}

void DiscardCard(const MapPlayerPtr& role, const MapCardInstancePtr& card) {
  // Compares pointers, not ids, so of several copies of a card exactly the given one leaves the
  // hand.
  const auto held = std::ranges::find(role->HandCards, card);
  if (held == role->HandCards.end()) return;
  // Before the erase: `card` may be a reference into the hand.
  if (card->CardType == MapCardInitType::Permanent) role->DiscardPile.push_back(card);
  role->HandCards.erase(held);
}

void ResetDeckWithHand(const MapPlayerPtr& role) {
  MoveAll(role->DiscardPile, role->Deck);
  MoveAll(role->HandCards, role->Deck);
  ShuffleDeck(role);
}

void ReplaceCardInDeckAndHand(const MapPlayerPtr& role, const std::string& oldCard, const std::string& newCard) {
  // In the deck the new card takes the old one's place, so the draw order holds. It is built from
  // the id alone and does not inherit the old card's CardType.
  if (const auto card = FindCard(role->Deck, oldCard); card != role->Deck.end()) {
    *card = std::make_shared<MapCardInstance>(newCard);
  }
  for (Pile* pile : {&role->HandCards, &role->DiscardPile}) {
    const auto card = FindCard(*pile, oldCard);
    if (card == pile->end()) continue;
    *card = std::make_shared<MapCardInstance>(newCard);
    // Moves the new card to the end of its pile: A, old, B becomes A, B, new.
    std::rotate(card, card + 1, pile->end());
  }
}

void AddCardToDeck(const MapPlayerPtr& role, const std::string& cardId, int cnt) {
  for (int i = 0; i < cnt; ++i) role->Deck.push_back(std::make_shared<MapCardInstance>(cardId));
}

void AddCardToHand(const MapPlayerPtr& role, const std::string& cardId, MapCardInitType type) {
  role->HandCards.push_back(std::make_shared<MapCardInstance>(cardId, type));
}

}  // namespace kalvor::MapCardLogic
