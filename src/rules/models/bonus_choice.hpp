#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "config/records/rewards.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"
#include "rules/bonus/base_bonus.hpp"

namespace kalvor {

// The bonus choice. The player picks a collection; its mode then grants some bonuses at once, or
// offers a few of which he takes one. Redraw after each Choose, and close once IsDone.
class BonusChoice : public std::enable_shared_from_this<BonusChoice> {
 public:
  BonusChoice(std::vector<const cfg::BonusCollection*> collections, std::string title, MapPlayerPtr recipient);

  const std::string& Title() const { return title_; }
  // At first the collections, then the bonuses. There may be any number.
  const std::vector<BonusCard>& Cards() const { return cards_; }
  // Whether the cards have choose buttons.
  bool CanChoose() const { return stage_ == Stage::Collections || stage_ == Stage::Offered; }
  // Whether the close button shows: all is granted, or there may be nothing to take.
  bool CanClose() const { return canClose_ && stage_ != Stage::Applying; }
  bool IsDone() const { return stage_ == Stage::Done; }

  // Presses a card's choose button; ignored unless CanChoose. A bonus may open windows of its own
  // before this completes. An error is logged and leaves a way out. Await it from the task that shows
  // the window, so that what it starts ends with the run.
  Task<> Choose(std::size_t index);

 private:
  enum class Stage { Collections, Granted, Offered, Applying, Done };

  void OpenCollection(const cfg::BonusCollection& collection);
  void DrawBonuses(const std::vector<const cfg::BonusContainer*>& eligible, int count);

  std::vector<const cfg::BonusCollection*> collections_;
  std::string title_;
  MapPlayerPtr recipient_;
  std::vector<BonusPtr> bonuses_;
  std::vector<BonusCard> cards_;
  Stage stage_ = Stage::Collections;
  bool canClose_ = false;
};

}  // namespace kalvor
