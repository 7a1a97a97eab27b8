#pragma once

#include <functional>
#include <string>

#include "engine/core/settings.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

// Zips a log file and posts it to the team's chat on the Feishu open platform, as `prefix` + the file's stem + ".zip".
// A failure calls `error` twice: with the reason, then with "未知".
Task<> UploadFile(std::string prefix, LogUploadSettings settings, std::string path, std::function<void()> success,
                  std::function<void(const std::string&)> error);

}  // namespace kalvor
