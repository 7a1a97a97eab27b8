#pragma once

// Walks over the declared fields of records, for code that treats all of them alike.

#include <type_traits>
#include <utility>

#include "config/record.hpp"

namespace kalvor::cfg {

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

namespace detail {

template <class OnField, class OnReference>
struct FieldVisitor {
  OnField& Field;
  OnReference& Reference;
};

template <int Line>
void VisitLine(auto& record, auto& visitor) {
  if constexpr (requires { record.Visit(FieldSlot<Line>{}, record, visitor); }) {
    record.Visit(FieldSlot<Line>{}, record, visitor);
  }
}

template <class OnField, class OnReference>
void VisitAll(auto& record, OnField onField, OnReference onReference) {
  FieldVisitor<OnField, OnReference> visitor{onField, onReference};
  [&]<int... Lines>(std::integer_sequence<int, Lines...>) {
    (VisitLine<Lines>(record, visitor), ...);
  }(std::make_integer_sequence<int, kMaxRecordLines>{});
}

inline constexpr auto kIgnore = [](auto&&...) {};

}  // namespace detail

// Calls `visit(FieldName, value)` for each data field in order. Over `Tables`, the fields are the tables.
void ForEachField(auto& record, auto visit) { detail::VisitAll(record, visit, detail::kIgnore); }

// Calls `visit(FieldName, key, reference)` for each `_Ref` field; both are lists for a list of keys.
void ForEachReference(auto& record, auto visit) {
  detail::VisitAll(record, detail::kIgnore, visit);
  // A trigger's kind is the one reference to a field that a record inherits.
  if constexpr (requires { record.Key_Ref; }) visit(FieldName{"Key", "Key"}, record.Key, record.Key_Ref);
}

// Calls `visit(record)` for every record in `value`, at any depth, the outer before the inner.
template <class T>
void ForEachRecord(T& value, const auto& visit) {
  if constexpr (kIsList<std::remove_const_t<T>>) {
    for (auto& element : value) ForEachRecord(element, visit);
  } else if constexpr (ConfigRecord<T>) {
    visit(value);
    ForEachField(value, [&](FieldName, auto& field) { ForEachRecord(field, visit); });
  }
}

}  // namespace kalvor::cfg
