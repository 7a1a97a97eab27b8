#pragma once

#include <memory>
#include <optional>
#include <string>

namespace kalvor {

class ISetupWindows;

// Reads the tables, before a window opens: without them there is no game to show. Yields why they could not be read,
// which has been logged as well, or nothing.
std::optional<std::string> ReadTables();

// Connects the layers of the logic and loads the first scene, whose first frame leads to the title.
void StartGame(std::shared_ptr<ISetupWindows> setupWindows);

}  // namespace kalvor
