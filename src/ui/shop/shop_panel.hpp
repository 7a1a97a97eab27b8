#pragma once

#include <memory>

#include "engine/scene/ui_window.hpp"

namespace kalvor {

class PawnshopVisit;
class ShopShelf;
class ShopVisit;

// Every shop of the game. Each operation completes when the player has left.
class ShopPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "ShopPanel";
  static constexpr char kPawnshopLayout[] = "DiandangpuPanel";

  bool AllowMultiInstance() const override { return true; }

  Task<> ShowShop(std::shared_ptr<ShopVisit> visit);
  // Needs kPawnshopLayout.
  Task<> ShowDiandangpu(std::shared_ptr<PawnshopVisit> visit);

 private:
  void OnSpawn() override;
  void BindTrading();
  void SwitchTo(bool buying);
  Task<> ArrangeBoard();
  void Draw();
  void Draw(const PawnshopVisit& visit);

  std::shared_ptr<ShopVisit> visit_;
  ShopShelf* shelf_ = nullptr;
  CompletionSource<> left_;
};

}  // namespace kalvor
