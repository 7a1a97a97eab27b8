#pragma once

#include <string>
#include <typeindex>

namespace kalvor {

// A class's name with its namespace, for error messages only: never look anything up by it.
std::string TypeName(std::type_index type);

}  // namespace kalvor
