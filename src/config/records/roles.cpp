/*
 * Reads a role's field by a name known only at run time, by walking the fields.
 */
#include "config/records/roles.hpp"

#include <stdexcept>

#include "config/record_text.hpp"

namespace kalvor::cfg {

std::string Role::GetFieldText(std::string_view fieldName) const {
  // Unset means no field matched, which an empty text could not tell.
  std::optional<std::string> text;
  ForEachField(*this, [&](FieldName field, const auto& value) {
    if (field.name == fieldName) text = FieldText(value);
  });
  if (!text) throw std::invalid_argument(Format("A role has no field named {0}.", fieldName));
  return *text;
}

}  // namespace kalvor::cfg
