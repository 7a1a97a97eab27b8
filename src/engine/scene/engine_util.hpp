#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/input.hpp"
#include "engine/scene/scene_object.hpp"

// For parts that some layouts of a window leave out: unlike `root[path]`, these pass over a missing one in silence.
namespace kalvor::EngineUtil {

// Depth first: all of the first child is searched before the second.
SceneObject FindChildByName(const SceneObject& root, std::string_view name);

template <class T>
T* FindChildComponent(const SceneObject& root, std::string_view path) {
  return root.Find(path).GetComponent<T>();
}

template <class T>
void RmvComponent(const SceneObject& object) {
  if (T* component = object.GetComponent<T>()) component->Remove();
}

template <class T>
std::vector<T*> GetComponentsInChildren(const SceneObject& root) {
  std::vector<T*> found;
  if (T* own = root.GetComponent<T>()) found.push_back(own);
  for (const SceneObject& child : root.Children())
    for (T* component : GetComponentsInChildren<T>(child)) found.push_back(component);
  return found;
}

void SetChildrenText(const SceneObject& root, std::string_view childName, std::string_view text);
void SetChildrenImage(const SceneObject& root, std::string_view childName, std::string_view address,
                      bool preserveAspect = true);
void SetChildrenButton(const SceneObject& root, std::string_view childName, std::function<void()> callback);

// The whole of the first match and then its groups; empty without a match.
std::vector<std::string> GetRegexMatchGroups(const std::string& pattern, const std::string& input);

// Every point of the disc around the origin is as likely as any other.
QPointF RandomInsideCircle(double radius);

std::optional<Touch> GetTouchByFingerId(int fingerId);

}  // namespace kalvor::EngineUtil
