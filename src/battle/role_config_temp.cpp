/*
 * Builds test fighters from hand-made configurations and moves those configurations to and from
 * JSON. ToMapPlayer turns one into a live role, and LoadExcelData overwrites its base attributes
 * from the config tables. When JSON is read, the keys and values of the tables pass through Read,
 * which is stricter than the library's own conversions, so a fractional number raises instead of
 * losing its fraction.
 */
#include "battle/role_config_temp.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/transform.hpp"

namespace kalvor {
namespace {

template <class Key, class Value>
Json TableToJson(const OrderedMap<Key, Value>& table) {
  return {{"keys", table.Keys()}, {"values", table.Values()}};
}

// A real or a flag where a whole number belongs is refused, not rounded: no attribute or star is 2.5 or true.
template <class T>
T Read(const Json& json) {
  if constexpr (std::is_same_v<T, int>) {
    // An integer beyond the int range, such as 3000000000, cannot equal the int that ToInt yields,
    // so it is refused here. A bare get<int> would narrow it silently.
    if (!json.is_number_integer() || json.get<double>() != ToInt(json.get<double>()))
      throw Json::type_error::create(302, "a whole number of the int range is needed", &json);
    return json.get<int>();
  } else if constexpr (std::is_same_v<T, RoleProperty>) {
    const auto attribute = static_cast<RoleProperty>(Read<int>(json));
    // The cast accepts any int, so the result has to be looked up among the known attributes
    // before it is used.
    if (std::ranges::find(kAttributes, attribute) == std::end(kAttributes))
      throw Json::type_error::create(302, "one of the five attributes is needed", &json);
    return attribute;
  } else {
    return json.get<T>();
  }
}

template <class Key, class Value>
void ReadTable(const Json& json, OrderedMap<Key, Value>& table) {
  table.clear();
  const Json& keys = json.at("keys");
  // The keys set the length: too few values raise from at(i), and surplus values are ignored.
  for (std::size_t i = 0; i < keys.size(); ++i) table.Set(Read<Key>(keys.at(i)), Read<Value>(json.at("values").at(i)));
}

}  // namespace

MapPlayerPtr RoleConfigTemp::ToMapPlayer() const {
  const MapPlayerPtr role = MapPlayer::Create(Name, EquippedXinfa, MapPlayer::Type::Other, 1);
  role->PlayerName = Name;
  role->BaseAttributes = BaseAttributes;
  // Whatever Create equipped is dropped, so that the configuration alone decides the skills.
  role->EquippedSkills.clear();
  role->EquippedActiveSkills.clear();
  for (const auto& [key, star] : EquippedSkills) {
    const auto skill = std::make_shared<SkillInstance>(key, star, role);
    role->EquippedSkills.push_back(skill);
    if (!skill->IsPassive()) role->EquippedActiveSkills.push_back(skill);
  }
  role->InitTriggers();
  for (const auto& [key, arguments] : Triggers) role->AddTriggerForTest(Trigger(key, arguments));
  // Health is filled last, so that MaxHealth is asked once the attributes, skills and triggers are
  // in place.
  role->Health = role->MaxHealth();
  return role;
}

void RoleConfigTemp::LoadExcelData() {
  const cfg::Role& record = ConfigTables::Tables().TbRole.Get(Name);
  BaseAttributes.Set(RoleProperty::Bili, record.BaseBili);
  BaseAttributes.Set(RoleProperty::Fuyuan, record.BaseFuyuan);
  BaseAttributes.Set(RoleProperty::Gengu, record.BaseGengu);
  BaseAttributes.Set(RoleProperty::Shenfa, record.BaseShenfa);
  BaseAttributes.Set(RoleProperty::Wuxing, record.BaseWuxing);
}

std::vector<MapPlayerPtr> ToMapPlayers(const std::vector<RoleConfigTemp>& configs) {
  return Transform(configs, &RoleConfigTemp::ToMapPlayer);
}

void to_json(Json& json, const RoleConfigTemp& config) {
  json = {{"Name", config.Name},
          {"BaseAttributes", TableToJson(config.BaseAttributes)},
          {"EquippedSkills", TableToJson(config.EquippedSkills)},
          {"EquippedXinfa", config.EquippedXinfa},
          {"Triggers", TableToJson(config.Triggers)}};
}

// The fields are filled in turn, so an exception part-way leaves the earlier ones already
// overwritten.
void from_json(const Json& json, RoleConfigTemp& config) {
  json.at("Name").get_to(config.Name);
  ReadTable(json.at("BaseAttributes"), config.BaseAttributes);
  ReadTable(json.at("EquippedSkills"), config.EquippedSkills);
  json.at("EquippedXinfa").get_to(config.EquippedXinfa);
  ReadTable(json.at("Triggers"), config.Triggers);
}

}  // namespace kalvor
