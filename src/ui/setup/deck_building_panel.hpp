#pragma once

#include <optional>

#include "engine/scene/ui_window.hpp"
#include "rules/setup/deck_setup.hpp"
#include "rules/setup/run_setup.hpp"

namespace kalvor {

// The third window of a new game: the deck of map cards.
class DeckBuildingPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "DeckBuildingPanel";

  Task<SetupAnswer<cfg::MapCard>> WaitSelectCards(SetupDraft<cfg::MapCard> draft);

 private:
  void AddOffer(const cfg::MapCard& card);
  void Refresh();

  std::optional<DeckSetup> setup_;
  std::vector<std::pair<const cfg::MapCard*, SceneObject>> offers_;
  CompletionSource<SetupAnswer<cfg::MapCard>> choice_;
};

}  // namespace kalvor
