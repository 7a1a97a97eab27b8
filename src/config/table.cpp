/*
 * Builds and reports on table keys without depending on the record type, so that the table
 * templates share one copy.
 */
#include "config/table.hpp"

#include "config/config_error.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {

std::string RecordKey::ToString() const {
  std::string text(name_);
  // Name "a" with star 2 gives "a#2"; a number alone gives "2".
  if (hasNumber_) text += (text.empty() ? "" : "#") + ToText(number_);
  return text;
}

void AddToIndex(RecordIndex& index, RecordKey key) {
  // The size is the new record's place only while records are added in list order and none is
  // skipped.
  const std::size_t place = index.size();
  const auto [entry, added] = index.emplace(key, place);
  if (added) return;
  // Places start at 0, messages at 1: the third record repeating the first names records 3 and 1.
  DuplicateKeyError error(Format("record {0} has the same key", entry->second + 1));
  error.InRecord(Format("{0} ({1})", place + 1, key.ToString()));
  throw error;
}

void ThrowKeyNotFound(std::string_view recordName, RecordKey key) {
  throw KeyNotFoundError(Format("No {0} record has the key \"{1}\".", recordName, key.ToString()));
}

}  // namespace kalvor::cfg
