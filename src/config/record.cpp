/*
 * Builds JSON keys: "InitTalents" gives "initTalents", provided the name starts with A to Z.
 */
#include "config/record.hpp"

namespace kalvor::cfg {

std::string FieldName::JsonKey() const {
  if (!irregularKey.empty()) return std::string(irregularKey);
  std::string key(name);
  key.front() = static_cast<char>(key.front() - 'A' + 'a');
  return key;
}

}  // namespace kalvor::cfg
