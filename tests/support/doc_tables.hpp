#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// The first two columns of a row in a reference page: a name, and what is listed beside it.
struct DocRow {
  std::string name;
  std::vector<std::string> arguments;
};
// By the heading that they stand under.
using DocTables = std::map<std::string, std::vector<DocRow>>;

// The tables of a page in docs/ whose first column is headed "Name".
DocTables ReadDocTables(std::string_view page);

}  // namespace kalvor
