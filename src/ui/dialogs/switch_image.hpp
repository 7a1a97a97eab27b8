#pragma once

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// Shows one of several pictures, by address, on the Picture it is attached to.
class SwitchImage : public Component {
 public:
  explicit SwitchImage(std::vector<std::string> sprites) : sprites_(std::move(sprites)) {}

  void SwitchTo(int index) {
    if (index < 0 || index >= std::ssize(sprites_))
      return LogUtils::LogError("SwitchImage: index out of range: {0}", index);
    if (!Object().Has("address")) return LogUtils::LogError("SwitchImage: Image component not found.");
    Object().SetPicture(sprites_[index]);
  }

 private:
  std::vector<std::string> sprites_;
};

}  // namespace kalvor
