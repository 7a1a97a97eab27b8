#include "ui/battle/shape_ui.hpp"

#include <stdexcept>

#include "data/skill_instance.hpp"
#include "engine/scene/resource_loader.hpp"

namespace kalvor {

ShapeUI& ShapeUI::Of(const SceneObject& item) {
  auto* shape = item.GetOrAddComponent<ShapeUI>();
  if (!shape) throw std::invalid_argument("A shape needs an item to be drawn in.");
  return *shape;
}

void ShapeUI::Awake() {
  grid_ = CellGrid(ResourceLoader::CreateAssetInstance("Assets/BuildSource/Prefabs/Battle/CellGrid.prefab", Object()));
}

void ShapeUI::SetBlockShape(const SkillInstance& skill) {
  Object().Find("text").SetText(skill.GetShowName());
  SetBlockShape(skill.Shape());
}

}  // namespace kalvor
