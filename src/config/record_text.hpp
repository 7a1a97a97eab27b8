#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "config/enum_names.hpp"
#include "config/field_walk.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {

// Enumeration fields print their member names: this text is for whoever reads the tables, not for the player.
template <class T>
std::string FieldText(const T& value) {
  if constexpr (kIsList<T>) {
    std::vector<std::string> items;
    items.reserve(value.size());
    for (const auto& item : value) items.push_back(FieldText(item));
    return "[" + Join(items, ",") + "]";
  } else if constexpr (std::is_enum_v<T>) {
    return EnumName(value);
  } else {
    return ToText(value);
  }
}

// The printed form of a record: "{ Key:甲,Tags:[a,b],}".
template <ConfigRecord T>
std::string ToString(const T& record) {
  std::string text = "{ ";
  ForEachField(record,
               [&](FieldName field, const auto& value) { text += Format("{0}:{1},", field.name, FieldText(value)); });
  return text + "}";
}

}  // namespace kalvor::cfg
