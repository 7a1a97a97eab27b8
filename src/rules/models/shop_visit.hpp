#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/block_shape.hpp"
#include "data/fwd.hpp"
#include "rules/shop/shop_item.hpp"

namespace kalvor {

// What a shop has for one visit.
struct ShopOffer {
  std::string name{};
  ShopItems buyItems{};
  ShopItems sellItems{};
  std::function<int()> getMoney{};  // the balance shown
  std::string currency = "金钱";    // or "元宝" or "诅咒"
  // A new buy list, for a fee. Without it the shop has no refresh button.
  std::function<ShopItems()> refreshBuyItems{};
  // A new sell list at each switch to selling, in place of `sellItems`.
  std::function<ShopItems()> refreshSellItems{};
  bool canSwitch = true;         // whether the buy/sell switch shows
  std::string buyText = "购买";  // what the buy button does, for a shop that sells a service
  MapPlayerPtr customer{};       // whose board can be arranged in the shop; by default the hero's
};

struct ShapePreview {
  BlockShape shape;
  bool showEmpty = false;
};

// The board shape of a skill or inner-art entry; nothing for other entries or without a record.
std::optional<ShapePreview> GetShapePreview(const ShopItem& item);

// One visit to a shop. Redraw after each operation. Refusals show their own messages.
class ShopVisit {
 public:
  enum class OperationType { Buy, Sell };
  static constexpr int kRefreshFee = 20;

  // Throws std::out_of_range for an unknown currency.
  explicit ShopVisit(ShopOffer offer);

  const std::string& Name() const { return offer_.name; }
  const std::string& Currency() const { return offer_.currency; }
  std::string MoneyText() const;
  MapPlayerPtr Customer() const;
  bool CanSwitch() const { return offer_.canSwitch; }
  const std::string& BuyText() const { return offer_.buyText; }
  bool CanRefresh() const { return static_cast<bool>(offer_.refreshBuyItems); }

  OperationType Mode() const { return mode_; }
  void SetMode(OperationType mode);
  // The entries of the current mode that are not used up.
  ShopItems Listed() const;

  bool Buy(const ShopItemPtr& item);
  bool Sell(const ShopItemPtr& item);
  // Pays the fee from the hero's money and goes to the new buy list.
  bool Refresh();
  // The close button: false while the hero's skill bag is over-full and he could sell here.
  bool TryLeave();

 private:
  void RefreshSellItems();
  bool HasAnythingToSell() const;

  ShopOffer offer_;
  OperationType mode_ = OperationType::Buy;
};

// One visit to the pawnshop: three gambles at a rising price, each for a random prize.
class PawnshopVisit {
 public:
  static constexpr int kMaxGambles = 3;

  PawnshopVisit(std::string name, ShopItems prizes, MapPlayerPtr buyer);

  const std::string& Name() const { return name_; }
  std::string MoneyText() const;
  // The prizes not yet won.
  ShopItems Listed() const;

  int GetDiandangpuShopPrice() const { return 50 + 50 * gambles_; }
  std::string GambleText() const;
  bool HasGamblesLeft() const { return gambles_ < kMaxGambles; }
  // False, silently, without the money, a gamble left or a prize.
  bool Gamble();

 private:
  std::string name_;
  ShopItems prizes_;
  MapPlayerPtr buyer_;
  int gambles_ = 0;
};

}  // namespace kalvor
