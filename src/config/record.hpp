#pragma once

// How a record is declared. Each field is written once:
//
//   struct Story {
//     KALVOR_RECORD(Story);
//     KALVOR_FIELD(std::string, Key);  // the member `Key`, read from "key"
//   };
//
// Reading, resolving and printing all follow from that, through `ForEachField` (field_walk.hpp).
// A record stays a plain aggregate, so `Command{"获得金钱", {"10"}}` makes one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/bounds.hpp"

namespace kalvor::cfg {

using TextList = std::vector<std::string>;

struct FieldName {
  std::string_view name;
  std::string_view irregularKey = {};
  Bounds bounds = {};  // of a number

  // The field's name with a small first letter, unless the record says otherwise.
  std::string JsonKey() const;
};

// Fields are told apart, and ordered, by how many lines below KALVOR_RECORD they stand.
template <int Line>
struct FieldSlot {};
inline constexpr int kMaxRecordLines = 48;

constexpr std::int32_t TypeIdOf(std::string_view configName) {
  std::uint32_t id = 0;
  for (const char c : configName) id = id * 31 + static_cast<std::uint32_t>(c);
  return static_cast<std::int32_t>(id);
}

template <class T>
concept ConfigRecord = requires { T::kRecordName; };

}  // namespace kalvor::cfg

#define KALVOR_RECORD_NAME(Name)                                                                 \
  static constexpr std::int32_t GetTypeId() { return ::kalvor::cfg::TypeIdOf("Kalvor." #Name); } \
  static constexpr std::string_view kRecordName = #Name

#define KALVOR_RECORD(Name) \
  KALVOR_RECORD_NAME(Name); \
  static constexpr int kFirstLine = __LINE__

#define KALVOR_VISITED_BY(call)                                                                                   \
  static void Visit(::kalvor::cfg::FieldSlot<__LINE__ - kFirstLine>, auto& self, auto& visitor) { visitor.call; } \
  static_assert(__LINE__ - kFirstLine < ::kalvor::cfg::kMaxRecordLines)

// A field whose JSON key does not follow from its name.
#define KALVOR_FIELD_AS(Type, Name, jsonKey) \
  Type Name{};                               \
  KALVOR_VISITED_BY(Field(::kalvor::cfg::FieldName{#Name, jsonKey}, self.Name))

#define KALVOR_FIELD(Type, Name) KALVOR_FIELD_AS(Type, Name, "")

// A number that the tables may not set outside `bounds` (bounds.hpp).
#define KALVOR_FIELD_IN(Type, Name, bounds) \
  Type Name{};                              \
  KALVOR_VISITED_BY(Field(::kalvor::cfg::FieldName{#Name, "", bounds}, self.Name))

// `Name_Ref`: the record that the field `Name` names by key, or null.
#define KALVOR_REF(Target, Name)      \
  const Target* Name##_Ref = nullptr; \
  KALVOR_VISITED_BY(Reference(::kalvor::cfg::FieldName{#Name}, self.Name, self.Name##_Ref))

// `Name_Ref`: one entry for each key of the list `Name`, null where the key names nothing.
#define KALVOR_REFS(Target, Name)          \
  std::vector<const Target*> Name##_Ref{}; \
  KALVOR_VISITED_BY(Reference(::kalvor::cfg::FieldName{#Name}, self.Name, self.Name##_Ref))
