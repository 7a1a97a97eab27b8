#pragma once

#include <optional>

#include "engine/scene/ui_window.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

// Asks for one thing out of a list, such as a skill to hand over.
class SelectItemPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "SelectItemPanel";

  bool AllowMultiInstance() const override { return true; }

  // Yields the index of the card chosen, or nothing after the close button.
  Task<std::optional<std::size_t>> WaitSelectItem(std::string title, std::vector<BonusCard> cards);

 private:
  CompletionSource<std::optional<std::size_t>> choice_;
};

}  // namespace kalvor
