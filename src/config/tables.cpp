/*
 * Loads the game tables and joins their records. The constructor reads each table from its own
 * JSON text, and only afterwards does Resolve turn the keys in the records into pointers, so a
 * record may refer to a table that loads later.
 */
#include "config/tables.hpp"

#include "config/record_reader.hpp"
#include "config/table_walk.hpp"

namespace kalvor::cfg {
namespace {

JsonNode Parse(const std::string& text) {
  try {
    return JsonNode::parse(text);
  } catch (const JsonNode::exception& error) {
    throw ConfigFileError(error.what());
  }
}

template <class T>
void Link(const Tables& tables, const std::string& key, const T*& reference) {
  reference = TableOf<T>(tables).GetOrDefault(key);
}

template <class T>
void Link(const Tables& tables, const TextList& keys, std::vector<const T*>& references) {
  // Sizing first keeps references[i] beside keys[i], and a second Resolve overwrites the pointers
  // instead of appending to them.
  references.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) Link(tables, keys[i], references[i]);
}

}  // namespace

Tables::Tables() = default;
Tables::~Tables() = default;

Tables::Tables(const Loader& loader) {
  ForEachTable(*this, [&]<class T>(std::string_view name, Table<T>& table) {
    const std::string file = FileNameOf(name);
    try {
      table = ReadTable<T>(Parse(loader(file)));
    } catch (ConfigError& error) {
      // The error is caught by reference, so the bare rethrow carries the added file name.
      error.InFile(file + ".json");
      throw;
    }
  });
  Resolve();
}

void Tables::Resolve() {
  const auto link = [this](FieldName, const auto& key, auto& reference) { Link(*this, key, reference); };
  ForEachTable(*this, [&](std::string_view, auto& table) {
    ForEachRecord(table.dataList_, [&](auto& record) { ForEachReference(record, link); });
  });
}

std::string Tables::FileNameOf(std::string_view tableName) {
  std::string file = "kalvor_";
  for (const char c : tableName) file += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return file;
}

}  // namespace kalvor::cfg
