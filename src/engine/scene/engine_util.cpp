/*
 * Helpers for scene code that find children by name, fill in their text, picture or button, and
 * cover a few unrelated needs: regular expressions, random points and touches. The SetChildren
 * functions use what Find returns without a check of their own.
 */
#include "engine/scene/engine_util.hpp"

#include <QRegularExpression>
#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/scene/ui_extension.hpp"

namespace kalvor::EngineUtil {

SceneObject FindChildByName(const SceneObject& root, std::string_view name) {
  // The root's own name is not compared, and a child is tested before its descendants.
  for (const SceneObject& child : root.Children()) {
    if (child.Name() == name) return child;
    if (const SceneObject found = FindChildByName(child, name)) return found;
  }
  return {};
}

void SetChildrenText(const SceneObject& root, std::string_view childName, std::string_view text) {
  root.Find(childName).SetText(text);
}

void SetChildrenImage(const SceneObject& root, std::string_view childName, std::string_view address,
                      bool preserveAspect) {
  const int fillMode = preserveAspect ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio;
  root.Find(childName).SetPicture(address).Set("fillMode", fillMode);
}

void SetChildrenButton(const SceneObject& root, std::string_view childName, std::function<void()> callback) {
  UIExtension::BindButton(root.Find(childName), std::move(callback), false);
}

std::vector<std::string> GetRegexMatchGroups(const std::string& pattern, const std::string& input) {
  const auto match = QRegularExpression(QString::fromStdString(pattern)).match(QString::fromStdString(input));
  std::vector<std::string> groups;
  // Optional groups at the end that took no part in the match are not listed, so check the size
  // before indexing.
  for (const QString& group : match.capturedTexts()) groups.push_back(group.toStdString());
  return groups;
}

QPointF RandomInsideCircle(double radius) {
  // The area within a distance grows with its square, so a plain product would crowd the centre. A
  // value of 0.25 gives half the radius, which encloses a quarter of the area.
  const double distance = radius * std::sqrt(EngineRandom::Value());
  const double angle = 2 * std::numbers::pi * EngineRandom::Value();
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

std::optional<Touch> GetTouchByFingerId(int fingerId) {
  // A touch that ended in this frame is still listed.
  for (const Touch& touch : Input::Touches())
    if (touch.fingerId == fingerId) return touch;
  return std::nullopt;
}

}  // namespace kalvor::EngineUtil
