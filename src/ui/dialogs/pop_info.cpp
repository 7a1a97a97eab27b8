#include "ui/dialogs/pop_info.hpp"

#include <algorithm>

#include "engine/scene/engine_util.hpp"
#include "engine/scene/tween.hpp"
#include "engine/scene/ui_manager.hpp"

namespace kalvor {
namespace {

constexpr double kOffScreen = 1000;
constexpr double kRestingHeights[] = {0, -112, -224, -336, -448, -560, -672};

}  // namespace

void PopInfo::Show(std::string_view title) {
  Part("text").SetText(title);
  RunAsync([this] { return Pass(); });
}

Task<> PopInfo::Pass() {
  restingHeight_ = FreeRestingHeight();
  co_await Tweens::To(Object(), "rise", *restingHeight_, 0.5);
  co_await Delay(1.0);
  restingHeight_.reset();
  co_await Tweens::To(Object(), "rise", kOffScreen, 0.5);
  Close();
}

// Notices that come together would hide each other.
double PopInfo::FreeRestingHeight() const {
  const auto notices = EngineUtil::GetComponentsInChildren<PopInfo>(UIManager::Root());
  for (const double height : kRestingHeights)
    if (std::ranges::none_of(notices, [&](const PopInfo* other) { return other->restingHeight_ == height; }))
      return height;
  return 0;
}

}  // namespace kalvor
