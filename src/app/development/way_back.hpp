#pragma once

#include <functional>

#include "engine/scene/component.hpp"

namespace kalvor {

// On a map's scene, in place of the main procedure: answers the request for the title, in the frame after it.
class WayBack : public Component {
 public:
  explicit WayBack(std::function<void()> returnToTitle);

 private:
  void OnAsked() { asked_ = true; }
  void Update() override;

  std::function<void()> returnToTitle_;
  bool asked_ = false;
};

}  // namespace kalvor
