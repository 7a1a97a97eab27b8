#pragma once

#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

namespace kalvor {

// What a function or a member pointer gives for each element, in order: `Transform(skills, &cfg::Skill::Name)`.
template <class Range, class Projection>
auto Transform(const Range& range, Projection project) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Projection&, decltype(*std::begin(range))>>> results;
  results.reserve(std::size(range));
  for (const auto& element : range) results.push_back(std::invoke(project, element));
  return results;
}

template <class T>
std::vector<const T*> AddressesOf(const std::vector<T>& elements) {
  return Transform(elements, [](const T& element) { return &element; });
}

}  // namespace kalvor
