#pragma once

#include "engine/scene/ui_window.hpp"

namespace kalvor {

// A notice that rises to the middle of the screen, rests there for a second and leaves through the top.
class PopInfo : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "PopInfo";

  bool AllowMultiInstance() const override { return true; }
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  // Above a dialog that opens after it.
  bool IsFixedSortingOrder() const override { return true; }
  int FixedAdditionalOrder() const override { return 9 * kMaxCanvasSortingOrder; }

  void Show(std::string_view title);

 private:
  Task<> Pass();
  double FreeRestingHeight() const;

  std::optional<double> restingHeight_;
};

}  // namespace kalvor
