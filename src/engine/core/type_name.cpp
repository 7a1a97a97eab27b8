/*
 * Demangles a type's name through the C++ ABI, or gives the raw name when that fails.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kalvor {

std::string TypeName(std::type_index type) {
  // The demangler allocates with malloc.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace kalvor
