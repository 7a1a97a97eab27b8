/*
 * Creates components through a process-wide registry that maps a class name to a type id and a
 * factory. CreateHelper looks a given name up there and puts the component on a new object;
 * without a name it uses the custom helper or clones it. Either way, a class must be registered
 * before it can be constructed here.
 */
#include "engine/scene/helper.hpp"

#include <memory>

#include "engine/core/log.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/utility.hpp"

namespace kalvor::Helper {
namespace {

struct Registry {
  OrderedMap<std::string, Type> types;
};

Component* Refuse(std::string_view format, const auto&... names) {
  LogUtils::LogWarning(format, names...);
  return nullptr;
}

Component* RefuseUnknown(const std::string& typeName) { return Refuse("Can not find helper type '{0}'.", typeName); }

// Takes ownership: without an object the component is deleted, otherwise the object receives it.
Component* Place(std::unique_ptr<Component> component, const SceneObject& object) {
  if (!object) return nullptr;
  Component* placed = component.release();
  object.Attach(*placed);
  return placed;
}

Component* Clone(const Component& original) {
  for (const auto& [name, type] : ProcessSlot<Registry>::Get().types) {
    // Compares the exact class of the original, so a registered base class does not match.
    if (type.id != typeid(original)) continue;
    // The factory makes a fresh component: field values set on the original are not carried over
    // here.
    return Place(std::unique_ptr<Component>(type.create()), Utility::SceneObjectUtils::CloneObject(original.Object()));
  }
  return RefuseUnknown(TypeName(typeid(original)));
}

}  // namespace

void Register(std::string_view typeName, Type type) { ProcessSlot<Registry>::Get().types.Set(typeName, type); }

Component* CreateHelper(std::type_index wanted, bool (*isWanted)(Component&), const std::string& typeName,
                        Component* customHelper, int index) {
  if (typeName.empty()) {
    if (!customHelper) return Refuse("You must set custom helper with '{0}' type first.", TypeName(wanted));
    return index <= 0 ? customHelper : Clone(*customHelper);
  }
  const Type* type = ProcessSlot<Registry>::Get().types.Find(typeName);
  if (!type) return RefuseUnknown(typeName);
  // The class check needs a live instance for its cast; a refused one is deleted on return.
  std::unique_ptr<Component> helper(type->create());
  if (!isWanted(*helper))
    return Refuse("Type '{0}' is not assignable from '{1}'.", TypeName(wanted), TypeName(type->id));
  return Place(std::move(helper), SceneObject::Create(typeName));
}

}  // namespace kalvor::Helper
