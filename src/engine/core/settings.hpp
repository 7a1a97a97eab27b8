#pragma once

#include <string>

namespace kalvor {

// The team chat that receives uploaded logs.
struct LogUploadSettings {
  std::string Host;  // With its scheme, without a trailing slash.
  std::string App_Id;
  std::string App_Secret;
  std::string Group_Id;
};

// What a deployment supplies. Nothing here has a built-in value, and nothing here is ever logged.
struct Settings {
  // The game's identity at the publisher platform.
  std::string clientId;
  std::string clientToken;
  LogUploadSettings logUpload;

  static Settings& Current();
};

}  // namespace kalvor
