#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.hpp"

// Integers kept as decimal text in the key-value tables of the run and of the cross-run record.
namespace kalvor::Counters {

using Table = OrderedMap<std::string, std::string>;

inline constexpr char kGamePrefix[] = "GameCounter_";
inline constexpr char kRoundPrefix[] = "RoundCounter_";
inline constexpr char kTenDaysPrefix[] = "TenDaysCounter_";
inline constexpr char kUseSkillPrefix[] = "UseSkillCounter_";

int Get(const Table& table, const std::string& key, int defaultValue = 0);
void Set(Table& table, const std::string& key, int value);
int Add(Table& table, const std::string& key, int value);  // Yields the new value.
void RemoveAll(Table& table, std::string_view prefix);

}  // namespace kalvor::Counters
