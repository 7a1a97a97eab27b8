/*
 * Holds the setup of a test battle, checks it and starts it through GameWindows. A setup comes
 * either from a JSON asset, where any missing field is an error, or from Preferences, where each
 * field may fall back to its default. LoadData writes the settings to Preferences and SaveData
 * reads them back. Each side is given as a list of roles or as a key with a level.
 */
#include "rules/models/battle_test_script_object.hpp"

#include <nlohmann/json.hpp>

#include "data/game_runtime_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/text_assets.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/game_windows.hpp"

namespace kalvor {
namespace {

// LoadData and SaveData must use the same key; a changed spelling loses the settings already
// remembered.
constexpr std::string_view kPreference = "DabugBattleData_1";

// Strict, unlike Recall: a missing field or a wrong type throws a Json::exception, which FromAsset
// turns into its own error.
BattleConfigData ReadSettings(const Json& json) {
  return {.IsTeam1List = json.at("IsTeam1List"),
          .IsTeam2List = json.at("IsTeam2List"),
          .LeftList = json.at("LeftList"),
          .RightList = json.at("RightList"),
          .LeftKey = json.at("LeftKey"),
          .RightKey = json.at("RightKey")};
}

// The level counts only for a team generated from a key; listed roles ignore it.
std::vector<MapPlayerPtr> GetTeamPlayers(bool isList, const std::vector<RoleConfigTemp>& list, const std::string& key,
                                         int level) {
  return isList ? ToMapPlayers(list) : BattleTeamLogic::GenerateBattleTeam(key, level);
}

// Remembered settings may come from an older build or a hand's edit: each field that is missing or cannot be read
// takes its default, and the rest are still recalled.
template <typename T>
void Recall(const Json& json, const char* field, T& value) {
  const auto stored = json.find(field);
  if (stored == json.end()) return;
  try {
    // When get throws, nothing has been assigned yet, so the value keeps the default it came in
    // with.
    value = stored->template get<T>();
  } catch (const Json::exception& failure) {
    LogUtils::LogWarning("{0}: {1} cannot be read and takes its default: {2}", kPreference, field, failure.what());
  }
}

}  // namespace

// Each JSON failure, from the parse to a single field, becomes a runtime_error that names the
// asset.
BattleTestScriptObject BattleTestScriptObject::FromAsset(std::string_view address) {
  try {
    const Json json = Json::parse(TextAssets::Load(address).value_or(""));
    return {ReadSettings(json), json.at("LeftLv"), json.at("RightLv"), json.at("UseZhujue")};
  } catch (const Json::exception& failure) {
    throw std::runtime_error(Format("{0} holds no test battle: {1}", address, failure.what()));
  }
}

// An empty result means that both teams can be built. The messages are literals, so the returned
// view stays valid.
std::string_view BattleTestScriptObject::CheckTeam() const {
  // UseZhujue excuses an empty list, since StartBattle adds him to that team. It does not excuse a
  // missing key when the team comes from one.
  if (!UseZhujue && IsTeam1List && LeftList.empty()) return "队伍1为空";
  if (IsTeam2List && RightList.empty()) return "队伍2为空";
  if (!IsTeam1List && LeftKey.empty()) return "战斗1为空";
  if (!IsTeam2List && RightKey.empty()) return "战斗2为空";
  return {};
}

void BattleTestScriptObject::StartBattle() const {
  if (const std::string_view problem = CheckTeam(); !problem.empty()) return LogUtils::LogError(problem);
  std::vector<MapPlayerPtr> players = GetTeamPlayers(IsTeam1List, LeftList, LeftKey, LeftLv);
  if (UseZhujue) players.push_back(GameRuntimeData::Instance().Zhujue());
  // Forget lets the battle run on its own, so this returns without waiting for the result.
  GameWindows::StartBattle(std::move(players), GetTeamPlayers(IsTeam2List, RightList, RightKey, RightLv), "").Forget();
}

// Stores the six BattleConfigData fields only; the levels and UseZhujue are left out.
void BattleTestScriptObject::LoadData() const {
  const Json json = {{"IsTeam1List", IsTeam1List}, {"IsTeam2List", IsTeam2List}, {"LeftList", LeftList},
                     {"RightList", RightList},     {"LeftKey", LeftKey},         {"RightKey", RightKey}};
  Preferences::SetString(kPreference, json.dump());
}

void BattleTestScriptObject::SaveData() {
  // With exceptions switched off, unreadable text yields a discarded value. That is not an object,
  // so the current settings stay untouched.
  const Json json = Json::parse(Preferences::GetString(kPreference), nullptr, false);
  if (!json.is_object()) return;
  // Starts from defaults and not from the current settings, so a field that fails to load does not
  // keep its present value.
  BattleConfigData recalled;
  Recall(json, "IsTeam1List", recalled.IsTeam1List);
  Recall(json, "IsTeam2List", recalled.IsTeam2List);
  Recall(json, "LeftList", recalled.LeftList);
  Recall(json, "RightList", recalled.RightList);
  Recall(json, "LeftKey", recalled.LeftKey);
  Recall(json, "RightKey", recalled.RightKey);
  // Assigns the base part only, so LeftLv, RightLv and UseZhujue keep their values.
  static_cast<BattleConfigData&>(*this) = std::move(recalled);
}

}  // namespace kalvor
