#pragma once

#include <functional>
#include <vector>

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The hero's map cards in a row. It takes the pointer only while its object is enabled.
class CardHand : public UIWindowWidget {
 public:
  void RefreshCardInfo(const MapPlayer& player);
  // Holds that card above the others; null lowers it again.
  void Raise(const MapCardInstancePtr& card);

  std::function<void(const MapCardInstancePtr&)> onPick;

 private:
  std::vector<MapCardInstancePtr> cards_;
  std::vector<SceneObject> slots_;
  MapCardInstancePtr raised_;
};

}  // namespace kalvor
