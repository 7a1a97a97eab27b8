#pragma once

#include "engine/scene/component.hpp"
#include "rules/shop/shop_item.hpp"

namespace kalvor {

// A shop's rows and, beside them, the details of the one that was clicked; its layout is in ShopFrame.qml.
class ShopShelf : public Component {
 public:
  // Nothing is selected afterwards.
  void Show(const ShopItems& items);
  const ShopItemPtr& Selected() const { return selected_; }

 private:
  void Select(const ShopItemPtr& item, const SceneObject& row);

  ShopItemPtr selected_;
};

}  // namespace kalvor
