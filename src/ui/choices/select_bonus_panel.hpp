#pragma once

#include <memory>
#include <optional>

#include "engine/scene/ui_window.hpp"

namespace kalvor {

class BonusChoice;

// The bonus choice: first the collections on offer, then what the chosen one holds.
class SelectBonusPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "SelectBonusPanel";

  // A bonus may lead to another choice while its own is still open.
  bool AllowMultiInstance() const override { return true; }

  Task<> WaitSelectBonus(std::shared_ptr<BonusChoice> choice);

 private:
  void Draw(const BonusChoice& choice);

  CompletionSource<std::optional<std::size_t>> press_;  // a card, or nothing for the close button
};

}  // namespace kalvor
