#pragma once

#include <string>

namespace kalvor {

// Where the player's own files lie. The folders are made when something is first written.
struct UserFolders {
  std::string saves;
  std::string logs;
  std::string preferences;

  // kalvor/saves and kalvor/logs under XDG_DATA_HOME, and kalvor under XDG_CONFIG_HOME.
  static UserFolders Standard();
};

}  // namespace kalvor
