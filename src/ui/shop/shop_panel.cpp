/*
 * Runs a shop or a pawnshop window on top of a visit object, which does the trading. Handlers call
 * the visit and then Draw, which writes the money text and passes the visit's list to the shelf.
 * Completing left_ ends the task that either opener returned. OnSpawn has to come first, as it
 * creates the shelf.
 */
#include "ui/shop/shop_panel.hpp"

#include "rules/models/shop_visit.hpp"
#include "ui/role/player_panel.hpp"
#include "ui/shop/shop_shelf.hpp"

namespace kalvor {

using enum ShopVisit::OperationType;

void ShopPanel::OnSpawn() { shelf_ = Object().AddComponent<ShopShelf>(); }

Task<> ShopPanel::ShowShop(std::shared_ptr<ShopVisit> visit) {
  visit_ = std::move(visit);
  Object().Set("title", visit_->Name()).Set("currency", visit_->Currency()).Set("refreshFee", ShopVisit::kRefreshFee);
  Part("switch").SetActive(visit_->CanSwitch());
  Part("buy").SetText(visit_->BuyText());
  Part("refresh").SetActive(visit_->CanRefresh());
  BindTrading();
  UIExtension::BindButton(Part("dantian"), [this] { RunAsync([this] { return ArrangeBoard(); }); });
  UIExtension::BindWayOut(Part("close"), [this] {
    // A visit that refuses to be left keeps the window open and the task pending.
    if (visit_->TryLeave()) left_.SetResult();
  });
  Draw();
  return left_.Wait();
}

void ShopPanel::BindTrading() {
  // Both buttons share one handler, and std::invoke calls the paired member function on the visit.
  // With nothing selected the trade is skipped. The redraw clears the selection, so another trade
  // needs another click.
  for (const auto& [button, trade] : {std::pair{"buy", &ShopVisit::Buy}, std::pair{"sell", &ShopVisit::Sell}}) {
    UIExtension::BindButton(Part(button), [this, trade] {
      if (const ShopItemPtr item = shelf_->Selected()) std::invoke(trade, *visit_, item);
      Draw();
    });
  }
  UIExtension::BindToggle(Part("switch"), std::function<void(bool)>([this](bool buying) { SwitchTo(buying); }));
  UIExtension::BindButton(Part("refresh"), [this] {
    if (visit_->Refresh()) SwitchTo(true);
  });
}

void ShopPanel::SwitchTo(bool buying) {
  visit_->SetMode(buying ? Buy : Sell);
  // The toggle is set here as well, because the refresh button and ArrangeBoard arrive without a
  // click on it.
  Part("switch").Set("checked", buying);
  Part("goods").Set("contentY", 0);
  Draw();
}

Task<> ShopPanel::ArrangeBoard() {
  co_await PlayerPanel::Visit(visit_->Customer());
  // Skills may have been merged meanwhile, which leaves a sell list stale.
  SwitchTo(true);
}

void ShopPanel::Draw() {
  Part("money").SetText(visit_->MoneyText());
  shelf_->Show(visit_->Listed());
}

// The handler holds its own shared pointer, which keeps the visit alive. visit_ stays unset on
// this path, so drawing has to go through the overload that takes the visit.
Task<> ShopPanel::ShowDiandangpu(std::shared_ptr<PawnshopVisit> visit) {
  Object().Set("title", visit->Name());
  UIExtension::BindButton(Part("gamble"), [this, visit] {
    if (visit->Gamble()) Draw(*visit);
  });
  UIExtension::BindWayOut(Part("close"), [this] { left_.SetResult(); });
  Draw(*visit);
  return left_.Wait();
}

void ShopPanel::Draw(const PawnshopVisit& visit) {
  Part("money").SetText(visit.MoneyText());
  Part("gamble").SetText(visit.GambleText()).SetEnabled(visit.HasGamblesLeft());
  shelf_->Show(visit.Listed());
}

}  // namespace kalvor
