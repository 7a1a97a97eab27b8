#pragma once

#include "engine/core/singleton.hpp"

namespace kalvor {

/// The layered battle mode, which has its own player and never touches the map.
class RogueLikeManager : public LazySingleton<RogueLikeManager> {
 public:
  /// The mode is being played. Starting or loading a map run clears this.
  bool HasInit = false;
  int CurrentLayer = 0;
  int Money = 0;
};

}  // namespace kalvor
