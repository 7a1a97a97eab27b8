/*
 * Applies path-and-value edits to a JSON document, and makes up new edit lines from a document.
 * ApplyEdits parses each line; Edit and EditMember then call each other down the path, one step at
 * a time, until it is used up. In the other direction, Wander walks to a random place and
 * InventEdit writes it as a line that ApplyEdits can read.
 */
#include "fuzz/json_edits.hpp"

#include <optional>
#include <span>

#include "engine/core/text.hpp"

namespace kalvor::fuzz {
namespace {

using Path = std::span<const std::string>;

void Edit(Json& node, Path path, const std::optional<Json>& value);

void EditMember(Json& node, const std::string& name, Path rest, const std::optional<Json>& value) {
  // A node cannot take itself out of its parent, so a removal is caught one step early. For
  // "/Tasks/0", the list under "Tasks" erases its own place 0.
  const bool removes = rest.empty() && !value;
  if (node.is_object()) {
    if (removes) {
      node.erase(name);
    } else if (rest.empty() || node.contains(name)) {
      // On an object, node[name] would create a missing member. Only the last step may do so; a
      // path that breaks off earlier changes nothing.
      Edit(node[name], rest, value);
    }
  } else if (const std::optional<int> index = TryParseInt(name); index && *index >= 0) {
    const auto place = static_cast<std::size_t>(*index);
    if (place >= node.size()) {
      // Appends, since node[place] would fill the list with nulls up to that index. A place of
      // 9999 thus adds a single member.
      if (rest.empty() && value) node.push_back(*value);
    } else if (removes) {
      node.erase(place);
    } else {
      Edit(node[place], rest, value);
    }
  }
}

void Edit(Json& node, Path path, const std::optional<Json>& value) {
  if (path.empty()) {
    if (value) node = *value;
  } else if (node.is_structured() && path[0] == "*") {
    for (Json& member : node) Edit(member, path.subspan(1), value);
  } else if (node.is_structured()) {
    EditMember(node, path[0], path.subspan(1), value);
  }
}

const Json& AnyMember(const Json& node, Whim& whim, std::string& name) {
  // Below divides by the count, so the node must have at least one member.
  const std::size_t place = whim.Below(node.size());
  const auto member = std::next(node.begin(), static_cast<std::ptrdiff_t>(place));
  name = node.is_object() ? member.key() : ToText(place);
  return *member;
}

// Most are of the old value's kind: the others never get past the reader.
Json InventValue(const Json& old, Whim& whim) {
  if (whim.OneIn(30)) return whim.Among(Json::parse(R"([null, true, 1e99, "", [], {}])"));
  if (old.is_boolean()) return !old.get<bool>();
  if (old.is_number()) return whim.Number();
  if (old.is_string()) return whim.Damage(old.get<std::string>());
  // Gives an empty list or object of the same kind, or null.
  return Json(old.type());
}

// Somewhere in the document. Its path has "*" for some of the steps into lists.
struct Place {
  std::string path;
  const Json* value;
};

Place Wander(const Json& document, Whim& whim) {
  Place place{"", &document};
  do {
    // Bound before place.value moves on, so that each new try picks among the same members.
    const Json& parent = *place.value;
    std::string name;
    // Large members are where most of the fields are.
    for (int tries = 0; tries < 3; ++tries) {
      place.value = &AnyMember(parent, whim, name);
      if (place.value->size() > 1 || whim.OneIn(2)) break;
    }
    place.path += "/" + (TryParseInt(name) && !whim.OneIn(3) ? "*" : name);
  } while (place.value->is_structured() && !place.value->empty() && !whim.OneIn(15));
  return place;
}

std::string Line(const std::string& path, const Json& value) {
  // Damaged text may no longer be valid UTF-8, on which a strict dump would throw.
  return path + " " + value.dump(-1, ' ', false, Json::error_handler_t::ignore);
}

}  // namespace

void ApplyEdits(Json& document, std::string_view edits) {
  for (const std::string& line : Split(edits, '\n')) {
    const std::size_t gap = line.find(' ');
    std::optional<Json> value;
    if (gap != std::string::npos) value = Json::parse(line.substr(gap), nullptr, /*allow_exceptions=*/false);
    if (!line.starts_with('/') || (value && value->is_discarded())) continue;
    // Without a gap, gap - 1 is still a huge count, so substr takes the rest of the line.
    Edit(document, Split(line.substr(1, gap - 1), '/'), value);
  }
}

std::string InventEdit(const Json& document, Whim& whim) {
  const auto [path, value] = Wander(document, whim);
  if (whim.OneIn(20)) return path;
  if (!value->is_structured() || value->empty() || whim.OneIn(2)) {
    // With "*", the value of one member goes to all.
    return Line(path, whim.OneIn(10) ? *value : InventValue(*value, whim));
  }
  std::string name;
  return Line(path + "/" + (value->is_array() ? "9999" : whim.Word()), AnyMember(*value, whim, name));
}

}  // namespace kalvor::fuzz
