#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/fwd.hpp"

namespace kalvor {

// The third step of a new game: the deck of map cards. Redraw after each operation. Refusals show
// their own messages.
class DeckSetup {
 public:
  static constexpr std::size_t kDeckSize = 10;
  static constexpr int kCostLimit = 30;

  struct Entry {
    const cfg::MapCard* card = nullptr;
    int count = 0;
  };

  // Starts with the deck confirmed last time, or else with the draft.
  explicit DeckSetup(const std::optional<std::vector<const cfg::MapCard*>>& draft = std::nullopt);

  // The cards whose unlock conditions hold.
  static std::vector<const cfg::MapCard*> Offered();
  // The deck's distinct cards, in order of first appearance.
  std::vector<Entry> Entries() const;
  // One element a copy, in the order added.
  const std::vector<const cfg::MapCard*>& Cards() const { return cards_; }
  int GetTotalCost() const;
  std::string LimitText() const;

  bool CanAddCard(const cfg::MapCard& card) const;
  bool Add(const cfg::MapCard& card);
  void Remove(const cfg::MapCard& card);

  // Remembers the deck and yields it; nothing unless it is full.
  std::optional<std::vector<const cfg::MapCard*>> Confirm() const;

 private:
  std::vector<const cfg::MapCard*> cards_;
};

}  // namespace kalvor
