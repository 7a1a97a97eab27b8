#pragma once

#include <string>
#include <typeindex>

#include "engine/scene/component.hpp"

// Components that a setting chooses by the name of their class.
namespace kalvor::Helper {

struct Type {
  std::type_index id;
  Component* (*create)();
};

void Register(std::string_view typeName, Type type);
template <std::derived_from<Component> T>
void Register(std::string_view typeName) {
  Register(typeName, {typeid(T), []() -> Component* { return new T; }});
}

Component* CreateHelper(std::type_index wanted, bool (*isWanted)(Component&), const std::string& typeName,
                        Component* customHelper, int index);

// A new component of the named class, on an object of its own. Without a name: `customHelper` for index 0, and for any
// later index a clone of it, whose class must be registered too. Null, with a warning, when that gives no T.
template <class T>
T* CreateHelper(const std::string& typeName, T* customHelper = nullptr, int index = 0) {
  const auto isWanted = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
  return static_cast<T*>(CreateHelper(typeid(T), isWanted, typeName, customHelper, index));
}

}  // namespace kalvor::Helper
