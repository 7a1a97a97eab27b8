#pragma once

#include "engine/scene/ui_window.hpp"
#include "rules/setup/deck_setup.hpp"

namespace kalvor {

// The third window of a new game: the deck of map cards.
class DeckBuildingPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "DeckBuildingPanel";

  // Empty when the player goes back.
  Task<std::vector<const cfg::MapCard*>> WaitSelectCards();

 private:
  void AddOffer(const cfg::MapCard& card);
  void Refresh();

  DeckSetup setup_;
  std::vector<std::pair<const cfg::MapCard*, SceneObject>> offers_;
  CompletionSource<std::vector<const cfg::MapCard*>> choice_;
};

}  // namespace kalvor
