#pragma once

#include "data/fwd.hpp"
#include "engine/scene/ui_window.hpp"

namespace kalvor {

// The bonus collections of a ten-day period, each of which can be taken once.
class XunBonusPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "XunBonusPanel";

  void ShowBonus(const std::vector<const cfg::BonusCollection*>& collections);
  Task<> WaitClose() const { return closed_.Wait(); }

 private:
  void OnSpawn() override;
  Task<> Take(const cfg::BonusCollection& collection, SceneObject card);

  CompletionSource<> closed_;
};

}  // namespace kalvor
