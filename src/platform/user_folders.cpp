/*
 * Builds the paths of the game's folders from the user's data and configuration locations, as Qt
 * reports them. Nothing is created here; saves and logs share one parent folder.
 */
#include "platform/user_folders.hpp"

#include <QStandardPaths>

namespace kalvor {
namespace {

std::string GameFolderIn(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString() + "/kalvor";
}

}  // namespace

UserFolders UserFolders::Standard() {
  const std::string data = GameFolderIn(QStandardPaths::GenericDataLocation);
  return {.saves = data + "/saves",
          .logs = data + "/logs",
          .preferences = GameFolderIn(QStandardPaths::GenericConfigLocation)};
}

}  // namespace kalvor
