#pragma once

#include <string>
#include <string_view>

#include "engine/core/save_store.hpp"

namespace kalvor {

// The content of a save file: {"version":1,"objects":{key:value,...}}.
struct SaveDocument {
  static constexpr int kVersion = 1;

  enum class Status { Good, Damaged, NewerVersion };

  Status status = Status::Damaged;
  SaveObjects objects;

  // Accepts any bytes and never raises.
  static SaveDocument Parse(std::string_view text);
  static std::string Encode(const SaveObjects& objects);
};

}  // namespace kalvor
