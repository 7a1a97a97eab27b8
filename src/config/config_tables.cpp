#include "config/config_error.hpp"
#include "config/tables.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/text_assets.hpp"

namespace kalvor {

void ConfigTables::Init(bool force) {
  if (force || !IsLoaded()) Install(std::make_unique<cfg::Tables>(LoadByteBuf));
}

std::string ConfigTables::LoadByteBuf(const std::string& file) {
  const std::string address = "Assets/OutputDatas/" + file + ".json";
  std::optional<std::string> text = TextAssets::Load(address);
  if (!text) throw ConfigFileError("cannot read " + address);
  return std::move(*text);
}

void ConfigTables::Install(std::shared_ptr<const cfg::Tables> tables) {
  // A run may still point into a replaced registry, so the reset owns each one until it runs.
  tables_ = tables.get();
  OnProcessReset([kept = std::move(tables)] { tables_ = nullptr; });
}

void ConfigTables::ThrowNotLoaded() { throw std::logic_error("The configuration tables are not loaded."); }

}  // namespace kalvor
