#pragma once

#include <string>
#include <utility>

#include "engine/core/name_key.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

// A fighter's named marks and counters. Content chooses some of the names, so that triggers can share a counter.
class BattleFlags {
 public:
  bool Has(NameKey name) const { return values_.Contains(name); }
  std::string Text(NameKey name) const { return values_.GetOr(name); }
  // 0 when absent.
  int Count(NameKey name) const {
    const std::string* value = values_.Find(name);
    return value ? ParseInt(*value) : 0;
  }

  void Set(NameKey name, std::string text) { values_.Set(name, std::move(text)); }
  void Set(NameKey name, int count) { Set(name, ToText(count)); }
  // Yields the new count.
  int Add(NameKey name, int amount) {
    const int count = SaturatingAdd(Count(name), amount);
    Set(name, count);
    return count;
  }

  void Remove(NameKey name) { values_.Remove(name); }
  void Clear() { values_.clear(); }

 private:
  OrderedMap<NameKey, std::string> values_;
};

}  // namespace kalvor
