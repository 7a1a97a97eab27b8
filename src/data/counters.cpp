/*
 * Keeps integer counters as text in a key-value table, with Add built on Get and Set.
 */
#include "data/counters.hpp"

#include <vector>

#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"

namespace kalvor::Counters {

int Get(const Table& table, const std::string& key, int defaultValue) {
  const std::string* text = table.Find(key);
  return text ? ParseInt(*text) : defaultValue;
}

void Set(Table& table, const std::string& key, int value) { table[key] = ToText(value); }

int Add(Table& table, const std::string& key, int value) {
  // A missing counter reads as 0, so adding 3 to it stores "3".
  const int sum = SaturatingAdd(Get(table, key), value);
  Set(table, key, sum);
  return sum;
}

void RemoveAll(Table& table, std::string_view prefix) {
  table.RemoveIf([&](const auto& entry) { return entry.first.starts_with(prefix); });
}

}  // namespace kalvor::Counters
