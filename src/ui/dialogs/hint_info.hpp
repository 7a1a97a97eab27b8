#pragma once

#include "engine/scene/ui_window.hpp"

namespace kalvor {

// A hint beside the pointer. It closes when the pointer has left both the hint and the thing it explains.
class HintInfo : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "HintInfo";
  using TextSource = std::function<std::string()>;

  bool NeedCenterUI() const override { return false; }
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }

  void Show(TextSource title, TextSource message, const SceneObject& anchor, double refreshTime, bool showCover);

 private:
  void OnSpawn() override;
  void Update() override;
  void ReadTexts();

  TextSource title_;
  TextSource message_;
  double refreshTime_ = 0;
  double time_ = 0;
  QRectF subject_;
};

}  // namespace kalvor
