#pragma once

#include <functional>

#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// The small view of a map card, as in the hero's hand; its layout is CardItem.qml, which is also its button.
class CardItemUI : public Component {
 public:
  void Bind(const cfg::MapCard& card);
};

namespace UITools {

// The caller places the item.
CardItemUI* CreateCardItemUI(const cfg::MapCard& card, std::function<void()> callback);

}  // namespace UITools
}  // namespace kalvor
