/*
 * Turns a number outside its range into a ConfigFormatError; the text overload parses first and
 * hands the value to the numeric one.
 */
#include "config/bounds.hpp"

#include "config/config_error.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {

void RequireWithin(Bounds bounds, int value) {
  if (!bounds.Hold(value))
    throw ConfigFormatError(Format("expected {0} to {1}, found {2}", bounds.least, bounds.most, value));
}

void RequireWithin(Bounds bounds, std::string_view text, std::string_view field) {
  const std::optional<int> value = TryParseInt(text);
  if (!value) return;
  try {
    RequireWithin(bounds, *value);
  } catch (ConfigError& error) {
    // The numeric check knows no place, so the field is added here.
    error.InField(std::string(field));
    throw;
  }
}

}  // namespace kalvor::cfg
