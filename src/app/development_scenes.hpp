#pragma once

#include <span>
#include <string_view>

namespace kalvor {

// A scene that the ordinary game never reaches: `kalvor --scene NAME` starts it in place of the title.
struct DevelopmentScene {
  std::string_view name;
  std::string_view summary;
  // Finds the tables loaded and the game's logic and windows installed.
  void (*start)();
};

std::span<const DevelopmentScene> DevelopmentScenes();

// Null for an unknown name.
const DevelopmentScene* FindDevelopmentScene(std::string_view name);

void StartDevelopmentScene(const DevelopmentScene& scene);

}  // namespace kalvor
