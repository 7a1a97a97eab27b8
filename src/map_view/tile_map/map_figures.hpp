#pragma once

#include <map>
#include <string>

#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// The roles and gods on the tile map: one figure to a role and one to a god's key. Attached to the layer they stand in.
// A figure's position is the point between its feet. A search yields nothing for one who has no figure.
class MapFigures : public Component {
 public:
  // Both replace a figure that is there already.
  SceneObject AddRole(const MapPlayerPtr& role);
  SceneObject AddGod(const std::string& key, GridPos cell);

  SceneObject Role(const MapPlayerPtr& role) const;
  SceneObject God(const std::string& key) const;

  void RemoveRole(const MapPlayerPtr& role);
  void RemoveGod(const std::string& key);
  void ClearRoles();
  void ClearGods();

  // Runs the role's figure straight to the role's cell.
  Task<> Walk(MapPlayerPtr role);

 private:
  struct Standing {
    SceneObject figure;
    GridPos cell;
  };

  void Update() override;
  SceneObject AddFigure(std::string_view name, std::string_view avatar, std::string_view kind, GridPos cell);
  void MakeRoom();

  std::vector<std::pair<MapPlayerPtr, Standing>> roles_;
  std::map<std::string, Standing> gods_;
};

}  // namespace kalvor
