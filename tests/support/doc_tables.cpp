/*
 * Reads a docs page line by line and files each table row under the latest "## " heading; a page
 * that cannot be opened throws.
 */
#include "support/doc_tables.hpp"

#include <fstream>

#include "engine/core/text.hpp"
#include "engine/core/text_assets.hpp"

namespace kalvor {

DocTables ReadDocTables(std::string_view page) {
  std::ifstream file(Format("{0}/../docs/{1}", std::string(AssetsFolder()), page));
  if (!file) throw std::runtime_error(Format("Cannot read docs/{0}.", page));

  DocTables tables;
  std::string heading;
  bool inTable = false;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with("## ")) heading = line.substr(3);
    if (!line.starts_with("|")) inTable = false;
    if (inTable && line.starts_with("| ")) {
      // The leading bar leaves an empty first piece, so "| a | b, c |" has its name at 1 and its
      // arguments at 2.
      const auto cells = Split(line, '|');
      tables[heading].push_back({std::string(Trim(cells.at(1))), Split(Trim(cells.at(2)), ", ")});
    }
    if (line.starts_with("| Name")) inTable = true;
  }
  return tables;
}

}  // namespace kalvor
