#pragma once

#include <string>
#include <string_view>

namespace kalvor {

// The bytes of a ZIP archive with one deflated entry. Raises std::runtime_error.
std::string ZipOneFile(const std::string& name, std::string_view content);

}  // namespace kalvor
