#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kalvor {

// One entry of a shop list.
struct ShopItem {
  enum class ItemType { Item, Trigger, ReplaceInternalSkill, Skill, Teammate };

  std::string Key{};  // of a skill: its key, "_" and its star
  std::string Name{};
  std::string Info{};
  ItemType Type = ItemType::Item;
  int Price = 0;  // goods charge what this holds at the moment of the purchase
  int Count = 0;  // an entry with none left is not listed
  // Each yields true on success; an entry that cannot be bought, or sold, leaves it empty.
  std::function<bool()> Buy{};
  std::function<bool()> Sell{};
  // Of a shop's goods: hands them over with no money test or charge, for shops that take another
  // kind of payment in their own Buy.
  std::function<void()> Deliver{};
};

using ShopItemPtr = std::shared_ptr<ShopItem>;
using ShopItems = std::vector<ShopItemPtr>;

}  // namespace kalvor
