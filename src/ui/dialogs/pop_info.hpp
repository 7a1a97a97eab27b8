#pragma once

#include <QRectF>
#include <optional>

#include "engine/scene/ui_window.hpp"

namespace kalvor {

// A notice that fades in high in the middle of the screen, rests there for a second and fades away. It rests clear of
// the controls of every window and of the other notices, as near to that place as it can.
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
  QRectF FindRestingPlace();

  std::optional<QRectF> restingRect_;
};

}  // namespace kalvor
