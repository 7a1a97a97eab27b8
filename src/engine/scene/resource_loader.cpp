/*
 * Maps template addresses to QML components of the stage and instantiates them under a parent or
 * the scene root.
 */
#include "engine/scene/resource_loader.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor::ResourceLoader {
namespace {

constexpr char kExtension[] = ".prefab";

QQmlComponent* FindTemplate(std::string_view address) {
  if (!address.ends_with(kExtension)) return nullptr;
  // The array's size counts the closing zero, so one less is cut: 7 characters, turning
  // "A/B.prefab" into "A/B" before ".qml" is added.
  address.remove_suffix(std::size(kExtension) - 1);
  return Stage::Instance().Template(std::string(address) + ".qml");
}

}  // namespace

std::string UITemplateAddress(std::string_view name) { return ConStr::UITemplatePath + std::string(name) + kExtension; }

bool TemplateExists(std::string_view address) { return FindTemplate(address) != nullptr; }

SceneObject CreateAssetInstance(std::string_view address, const SceneObject& parent, bool worldPositionStays) {
  QQmlComponent* source = FindTemplate(address);
  if (!source) {
    LogUtils::LogError("No template at '{0}'.", address);
    return {};
  }
  // An object that is to keep its world position is born under the scene root and moved to its
  // parent afterwards.
  const SceneObject& birthplace = parent.Item() && !worldPositionStays ? parent : Stage::Instance().SceneRoot();
  const SceneObject object = Stage::Instantiate(*source, *birthplace.Container());
  return worldPositionStays ? object.SetParent(parent, true) : object;
}

}  // namespace kalvor::ResourceLoader
