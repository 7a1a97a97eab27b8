#pragma once

#include <string>

namespace kalvor {

std::string UpdateLogText();
// The credits come in a new order every time.
std::string VersionNotesText();

}  // namespace kalvor
