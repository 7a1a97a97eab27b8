#include "config/record_reader.hpp"
#include "config/table_walk.hpp"
#include "fuzz/json_edits.hpp"
#include "fuzz/shipped_game.hpp"

namespace kalvor::fuzz {
namespace {

// All files as one document, by the names of their tables.
const Json& SoundFiles() {
  static const Json files = [] {
    Json all;
    cfg::ForEachTable(ShippedGame().Tables(), [&](std::string_view name, const auto&) {
      all[name] = Json::parse(ConfigTables::LoadByteBuf(cfg::Tables::FileNameOf(std::string(name))));
    });
    return all;
  }();
  return files;
}

// Reading is slow, so the tables that no edit names are copied.
std::shared_ptr<cfg::Tables> ReadEdited(std::string_view edits) {
  auto tables = std::make_shared<cfg::Tables>();
  cfg::ForEachTable(*tables, [&]<class T>(std::string_view name, cfg::Table<T>& table) {
    if (Contains(edits, Format("/{0}/", name))) {
      Json file = {{name, SoundFiles().at(name)}};
      ApplyEdits(file, edits);
      table = cfg::ReadTable<T>(file[name]);
    } else {
      table = cfg::Table<T>(cfg::TableOf<T>(ShippedGame().Tables()).DataList());
    }
  });
  tables->Resolve();
  return tables;
}

}  // namespace

// Faulty content may be refused, or raise errors in play. It may not crash the game or hang it.
void TryTables(std::string_view input) {
  std::shared_ptr<cfg::Tables> tables;
  try {
    tables = ReadEdited(input);
  } catch (const ConfigError&) {
    return;
  }
  PlayOptions options = ShortPlay(kStepsOfALap, [](int) { DescribeRun(); });
  options.unlocked = false;
  options.seed = input.size();
  Autoplay(tables).Play(options);
}

std::string InventTableEdit(Whim& whim) { return InventEdit(SoundFiles(), whim); }

}  // namespace kalvor::fuzz
