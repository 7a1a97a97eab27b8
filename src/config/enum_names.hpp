#pragma once

// The names of the members of the tables' enumerations, taken from their declarations.

#include <array>
#include <span>
#include <utility>

#include "config/enums.hpp"

namespace kalvor::cfg {
namespace detail {

struct EnumMember {
  int value;
  std::string_view name;  // empty when no member has the value
};

// The compiler ends the signature with "Type::Member]", or with "(Type)7]" for an unlisted value.
template <auto Value>
constexpr std::string_view MemberName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature = signature.substr(signature.find("Value = "));
  signature = signature.substr(0, signature.find_first_of(";]"));
  return signature.find('(') == signature.npos ? signature.substr(signature.rfind(':') + 1) : "";
}

// Plain enumerations count up from 0 or 1; a bit set has 0 and single bits.
template <class T>
constexpr int CandidateValue(int index) {
  return BitSet<T> ? (1 << index) / 2 : index;
}

template <class T>
inline constexpr auto kMembers = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{EnumMember{CandidateValue<T>(Index), MemberName<static_cast<T>(CandidateValue<T>(Index))>()}...};
}(std::make_integer_sequence<int, 24>{});

std::string NameAmong(std::span<const EnumMember> members, bool isBitSet, int value);

}  // namespace detail

// "Fire"; "Arrive, Pass" for several members of a bit set; the number when nothing names the value.
template <class T>
  requires std::is_enum_v<T>
std::string EnumName(T value) {
  return detail::NameAmong(detail::kMembers<T>, BitSet<T>, static_cast<int>(value));
}

// With this header, `Format` and `ToText` take the other enumerations too, by their member names.
template <class T>
  requires std::is_enum_v<T>
std::string ToString(T value) {
  return EnumName(value);
}

}  // namespace kalvor::cfg
