#pragma once

#include <string>
#include <vector>

#include "config/enums.hpp"
#include "data/fwd.hpp"

// A role's map cards lie in three piles: deck (top card first), hand and discard pile. A card is
// never in two of them.
namespace kalvor::MapCardLogic {

// A new, shuffled deck; the hand and the discard pile stay.
void InitDeck(const MapPlayerPtr& role, const std::vector<const cfg::MapCard*>& initCards);
void ShuffleDeck(const MapPlayerPtr& role);
// An empty deck is refilled from the discard pile; when both are empty the draw stops.
void DrawCard(const MapPlayerPtr& role, int count);
// Only a permanent card reaches the discard pile. A card that has left the hand stays where it is.
void DiscardCard(const MapPlayerPtr& role, const MapCardInstancePtr& card);
// Shuffles all three piles into the deck.
void ResetDeckWithHand(const MapPlayerPtr& role);
// Replaces the first `oldCard` of each of the three piles.
void ReplaceCardInDeckAndHand(const MapPlayerPtr& role, const std::string& oldCard, const std::string& newCard);
// Adds to the bottom, without shuffling.
void AddCardToDeck(const MapPlayerPtr& role, const std::string& cardId, int cnt);
void AddCardToHand(const MapPlayerPtr& role, const std::string& cardId, MapCardInitType type);

}  // namespace kalvor::MapCardLogic
