#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.hpp"

namespace kalvor {

namespace ConStr {
inline constexpr char BuildSourcePath[] = "Assets/BuildSource/";
inline constexpr char TemplatePath[] = "Assets/BuildSource/Prefabs/";
inline constexpr char UITemplatePath[] = "Assets/BuildSource/Prefabs/UI/";
inline constexpr char RoleTemplatePath[] = "Assets/BuildSource/Prefabs/Characters/";
inline constexpr char BattleTemplatePath[] = "Assets/BuildSource/Prefabs/Battle/";
inline constexpr char ScenePath[] = "Assets/BuildSource/Scenes/";
inline constexpr char SFXPath[] = "Assets/SFX/";
inline constexpr char UIResourcePath[] = "Assets/UIResource/";
inline constexpr char ItemIconPath[] = "Assets/UIResource/Icons_Items/";
}  // namespace ConStr

// Templates by address: "X.prefab" is the file X.qml. Pictures and sounds need no loading call, as whatever shows or
// plays one takes its address (see Pictures and AudioManager).
namespace ResourceLoader {

std::string UITemplateAddress(std::string_view name);
bool TemplateExists(std::string_view address);

// With no parent the object goes to the top of the current scene. A missing or faulty template is logged and yields
// nothing.
SceneObject CreateAssetInstance(std::string_view address, const SceneObject& parent = {},
                                bool worldPositionStays = false);

// The same, with a new T attached.
template <class T>
T* CreateAssetInstance(std::string_view address, const SceneObject& parent = {}, bool worldPositionStays = false) {
  return CreateAssetInstance(address, parent, worldPositionStays).AddComponent<T>();
}

}  // namespace ResourceLoader
}  // namespace kalvor
