#pragma once

// Walks over all tables, for code that treats all content alike.

#include "config/field_walk.hpp"
#include "config/tables.hpp"

namespace kalvor::cfg {

// Calls `visit(name, table)` for each table in the order of loading; `name` is like "TbRole".
void ForEachTable(auto& tables, auto visit) {
  ForEachField(tables, [&](FieldName field, auto& table) { visit(field.name, table); });
}

template <ConfigRecord T>
const Table<T>& TableOf(const Tables& tables) {
  const Table<T>* found = nullptr;
  ForEachTable(tables, [&]<class Record>(std::string_view, const Table<Record>& table) {
    if constexpr (std::is_same_v<Record, T>) found = &table;
  });
  return *found;
}

}  // namespace kalvor::cfg
