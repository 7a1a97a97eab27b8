#pragma once

#include <optional>
#include <vector>

#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// What stands along the road: for each location its name, a sign of the way on, and a building on a plot behind it.
// Attached to the grid. Cards and settlements change locations without telling the view, so it watches the run's map.
class Town : public Component {
 public:
  static std::string PictureOf(const LocationInstance& location);

  // For a map that is new or was loaded.
  void Build();

 private:
  struct Site {
    GridPos cell;
    int locationId = 0;
    SceneObject sign;
  };

  void Update() override;
  SceneObject Add(std::string_view layer, const char* kind);
  // Without a plot it stands, smaller, at the back of its own tile.
  void AddBuilding(const LocationInstance& location, std::optional<GridPos> plot);
  void AddSign(const LocationInstance& location);
  void AddArrow(const LocationInstance& location, bool clockwise);

  std::vector<Site> sites_;
  std::vector<SceneObject> objects_;
};

}  // namespace kalvor
