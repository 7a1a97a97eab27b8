#pragma once

#include "config/enum_names.hpp"
#include "config/field_walk.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {

template <class T>
std::string FieldText(const T& value) {
  if constexpr (kIsList<T>)
    return "[" + Join(value, ",") + "]";
  else
    return ToText(value);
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
