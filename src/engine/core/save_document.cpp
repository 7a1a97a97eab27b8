/*
 * Turns the text of a save file into JSON texts by key, and back. Parse checks nesting, syntax,
 * version and objects in turn, and an early return carries no objects. Encode pastes the values in
 * unchanged, so each must already be valid JSON text.
 */
#include "engine/core/save_document.hpp"

#include <nlohmann/json.hpp>
#include <utility>

namespace kalvor {
namespace {

// Copying and writing a JSON value recurse, so a file nested deeply enough would overflow the stack.
bool IsNestedTooDeeply(std::string_view text) {
  constexpr int kDeepest = 100;
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    // Skips the character after a backslash, so an escaped quote does not end the string and
    // brackets inside strings stay uncounted.
    if (std::exchange(escaped, false)) continue;
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      escaped = c == '\\';
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > kDeepest) {
      return true;
    }
  }
  return false;
}

}  // namespace

SaveDocument SaveDocument::Parse(std::string_view text) {
  if (IsNestedTooDeeply(text)) return {};
  // Bad syntax gives a discarded value, in which find returns end(), as it does for a root that is
  // not an object; both count as Damaged.
  const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);

  const auto version = root.find("version");
  if (version == root.end() || !version->is_number_unsigned() || *version == 0) return {};
  // Decided before the objects are looked at, since a later version may arrange them differently.
  if (version->get<std::uint64_t>() > kVersion) return {.status = Status::NewerVersion};

  const auto objects = root.find("objects");
  if (objects == root.end() || !objects->is_object()) return {};
  SaveDocument document{.status = Status::Good};
  for (const auto& member : objects->items()) document.objects.emplace(member.key(), member.value().dump());
  return document;
}

std::string SaveDocument::Encode(const SaveObjects& objects) {
  std::string text = R"({"version":)" + std::to_string(kVersion) + R"(,"objects":{)";
  const char* separator = "\n";
  for (const auto& [key, value] : objects) {
    text.append(std::exchange(separator, ",\n")).append(Json(key).dump()).append(":").append(value);
  }
  return text + "\n}}\n";
}

}  // namespace kalvor
