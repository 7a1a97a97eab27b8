#include "engine/scene/resource_loader.hpp"

#include <QFile>

#include "engine/core/log.hpp"
#include "engine/core/text_assets.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor::ResourceLoader {
namespace {

constexpr char kExtension[] = ".prefab";

QString TemplateFile(std::string_view address) {
  if (!address.ends_with(kExtension)) return {};
  address.remove_suffix(std::size(kExtension) - 1);
  return QString::fromStdString(AssetPath(std::string(address) + ".qml"));
}

}  // namespace

std::string UITemplateAddress(std::string_view name) { return ConStr::UITemplatePath + std::string(name) + kExtension; }

bool TemplateExists(std::string_view address) { return QFile::exists(TemplateFile(address)); }

SceneObject CreateAssetInstance(std::string_view address, const SceneObject& parent, bool worldPositionStays) {
  if (!TemplateExists(address)) {
    LogUtils::LogError("No template at '{0}'.", address);
    return {};
  }
  Stage& stage = Stage::Instance();
  const SceneObject& birthplace = parent.Item() && !worldPositionStays ? parent : stage.SceneRoot();
  const SceneObject object = Stage::Instantiate(stage.Template(TemplateFile(address)), *birthplace.Container());
  return worldPositionStays ? object.SetParent(parent, true) : object;
}

}  // namespace kalvor::ResourceLoader
