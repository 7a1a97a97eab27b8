// A saved run is checked for role triggers whose arguments the battle cannot read. The check must read each kind as the
// battle effects are documented.
#include <gmock/gmock.h>

#include "config/tables.hpp"
#include "content/signatures.hpp"
#include "data/map_player_factory.hpp"
#include "data/save_check.hpp"
#include "engine/core/save_store.hpp"
#include "engine/core/text.hpp"
#include "support/fresh_process.hpp"

namespace kalvor {
namespace {

class SavedTriggers : public FreshProcessTest {
 protected:
  SavedTriggers() { ConfigTables::Init(false); }

  // Whether a role that was saved with the trigger would be let into the game.
  static bool IsAdmitted(const std::string& key, const std::vector<std::string>& arguments) {
    const MapPlayerPtr role = MapPlayerFactory::GenerateMapPlayerWithLevel(
        ConfigTables::Tables().TbRole.DataList().at(0), 1, MapPlayer::Type::Other);
    role->AddTriggerMap({key, Join(arguments, ",")});
    try {
      CheckLoadedRole(*role);
      return true;
    } catch (const SaveError&) {
      return false;
    }
  }

  // A value that the battle reads as that documented kind, and whether any text would do as well.
  static std::pair<std::string, bool> SampleOf(std::string_view kind) {
    if (kind == "attribute") return {"臂力", false};
    if (kind == "element") return {"金", false};
    if (kind == "buff") return {ConfigTables::Tables().TbBuff.DataList().at(0).Key, false};
    if (kind == "real" || kind == "int") return {"1", false};
    return {"刀剑", true};
  }
};

TEST_F(SavedTriggers, EveryKindIsCheckedAsItsArgumentsAreDocumented) {
  const Signatures& documented = RoleTriggerSignatures();
  for (const cfg::RoleTrigger& kind : ConfigTables::Tables().TbRoleTrigger.DataList()) {
    const auto signature = documented.find(kind.Key);
    if (signature == documented.end()) continue;
    // What may be left out is not checked.
    std::vector<std::string> kinds = Split(signature->second, ' ');
    kinds.erase(std::ranges::find_if(kinds, [](const std::string& word) { return word == "?" || word == "*"; }),
                kinds.end());

    std::vector<std::string> arguments;
    for (const std::string& word : kinds) arguments.push_back(SampleOf(word).first);
    EXPECT_TRUE(IsAdmitted(kind.Key, arguments)) << kind.Key << " " << Join(arguments, ",");
    for (std::size_t index = 0; index < arguments.size(); ++index) {
      if (SampleOf(kinds[index]).second) continue;
      std::vector<std::string> damaged = arguments;
      damaged[index] = "？";
      EXPECT_FALSE(IsAdmitted(kind.Key, damaged)) << kind.Key << " " << Join(damaged, ",");
      damaged.resize(index);
      EXPECT_FALSE(IsAdmitted(kind.Key, damaged)) << kind.Key << " with " << index << " arguments";
    }
  }
}

}  // namespace
}  // namespace kalvor
