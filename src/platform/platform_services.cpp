/*
 * Connects the engine's shared services to the machine at construction and detaches them at
 * destruction. The log file and the console output are members, so they already listen when the
 * constructor's body starts and still do while the destructor's body runs. Settings, preferences,
 * saves and sound are then installed in that order.
 */
#include "platform/platform_services.hpp"

#include <QtGlobal>

#include "engine/core/audio_manager.hpp"
#include "engine/core/settings.hpp"
#include "platform/file_preferences.hpp"
#include "platform/file_save_backend.hpp"
#include "platform/sdl_mixer.hpp"

namespace kalvor {
namespace {

Settings SettingsFromEnvironment() {
  // An unset variable gives empty text; for the host, that makes the log upload refuse to start.
  const auto variable = [](const char* name) { return qgetenv(name).toStdString(); };
  return {.clientId = variable("KALVOR_CLIENT_ID"),
          .clientToken = variable("KALVOR_CLIENT_TOKEN"),
          .logUpload = {.Host = variable("KALVOR_LOG_HOST"),
                        .App_Id = variable("KALVOR_LOG_APP_ID"),
                        .App_Secret = variable("KALVOR_LOG_APP_SECRET"),
                        .Group_Id = variable("KALVOR_LOG_CHAT_ID")}};
}

void LogQtMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
  const bool isInformation = type == QtDebugMsg || type == QtInfoMsg;
  // Critical and fatal messages both become errors.
  const LogType problem = type == QtWarningMsg ? LogType::Warning : LogType::Error;
  EngineLog::Write(isInformation ? LogType::Log : problem, text.toStdString());
}

}  // namespace

PlatformServices::PlatformServices(const UserFolders& folders)
    : logFile_(folders.logs), console_(EngineLog::PrintProblem) {
  earlierQtHandler_ = qInstallMessageHandler(LogQtMessage);
  Settings::Current() = SettingsFromEnvironment();
  Preferences::Install(std::make_shared<FilePreferences>(folders.preferences));

  auto saves = std::make_shared<FileSaveBackend>(folders.saves);
  // Asked before the move below, which leaves `saves` null.
  isSecondCopy_ = saves->IsOwnedByAnotherCopy();
  SaveStore::Install(std::move(saves));

  // Last: the audio manager reads its volumes from the preferences when it is first used.
  AudioManager::Instance().SetMixer(OpenSdlMixer());
}

PlatformServices::~PlatformServices() {
  // Undone in reverse order, with Qt's earlier message handler put back last.
  AudioManager::Instance().SetMixer(nullptr);
  SaveStore::Install(nullptr);
  Preferences::Install(nullptr);
  qInstallMessageHandler(earlierQtHandler_);
}

}  // namespace kalvor
