#pragma once

// Reads records from JSON. Heavy to compile: for the loader and for tests of it.

#include <nlohmann/json.hpp>

#include "config/config_error.hpp"
#include "config/field_walk.hpp"
#include "config/table.hpp"
#include "config/trigger.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {

using JsonNode = nlohmann::ordered_json;

// Throws `ConfigFormatError` when the node, or anything in it, is of the wrong kind.
template <class T>
T Deserialize(const JsonNode& node);

namespace detail {

inline void RequireKind(bool isRightKind, std::string_view expected, const JsonNode& node) {
  if (!isRightKind) throw ConfigFormatError(Format("expected {0}, found {1}", expected, node.type_name()));
}

template <class T>
T ReadList(const JsonNode& node) {
  RequireKind(node.is_array(), "an array", node);
  T list;
  list.reserve(node.size());
  try {
    for (const JsonNode& element : node) list.push_back(Deserialize<typename T::value_type>(element));
  } catch (ConfigError& error) {
    error.InField(Format("[{0}]", list.size()));
    throw;
  }
  return list;
}

template <class T>
T ReadField(const JsonNode& object, const FieldName& name) {
  const std::string key = name.JsonKey();
  try {
    const auto member = object.find(key);
    if (member == object.end()) throw ConfigFormatError("missing");
    T value = Deserialize<T>(*member);
    if constexpr (std::is_same_v<T, int>) RequireWithin(name.bounds, value);
    return value;
  } catch (ConfigError& error) {
    error.InField(key);
    throw;
  }
}

template <class T>
T ReadRecord(const JsonNode& node) {
  RequireKind(node.is_object(), "an object", node);
  T record;
  ForEachField(record, [&]<class Field>(FieldName name, Field& field) { field = ReadField<Field>(node, name); });
  // Numbers written in its texts, which only the record knows how to read.
  if constexpr (requires { record.CheckNumbers(); }) record.CheckNumbers();
  // A trigger parses its arguments when it is made.
  if constexpr (std::is_base_of_v<TriggerBase, T>) record = T(record.Key, record.Value);
  return record;
}

// "3 (侠客)": the record's place in its file, and its key if that much of it is sound.
inline std::string DescribeRecord(std::size_t place, const JsonNode& node) {
  for (const char* keyField : {"key", "id"}) {
    const auto key = node.find(keyField);
    if (key == node.end()) continue;
    return Format("{0} ({1})", place + 1, key->is_string() ? key->get<std::string>() : key->dump());
  }
  return ToText(place + 1);
}

}  // namespace detail

template <class T>
T Deserialize(const JsonNode& node) {
  if constexpr (ConfigRecord<T>) {
    return detail::ReadRecord<T>(node);
  } else if constexpr (kIsList<T>) {
    return detail::ReadList<T>(node);
  } else if constexpr (std::is_same_v<T, std::string>) {
    detail::RequireKind(node.is_string(), "a string", node);
    return node.get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    detail::RequireKind(node.is_boolean(), "true or false", node);
    return node.get<bool>();
  } else {
    detail::RequireKind(node.is_number(), "a number", node);
    const double number = node.get<double>();
    if constexpr (std::is_same_v<T, float>)
      return static_cast<float>(number);
    else
      return static_cast<T>(ToInt(number));
  }
}

// The records are the elements of an array or the member values of an object; any other root has none.
template <class T>
Table<T> ReadTable(const JsonNode& root) {
  std::vector<T> records;
  if (!root.is_structured()) return {};
  records.reserve(root.size());
  for (const JsonNode& node : root) {
    try {
      records.push_back(Deserialize<T>(node));
    } catch (ConfigError& error) {
      error.InRecord(detail::DescribeRecord(records.size(), node));
      throw;
    }
  }
  return Table<T>(std::move(records));
}

}  // namespace kalvor::cfg
