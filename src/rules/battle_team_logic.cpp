/*
 * Builds the roles of a battle from the configuration tables. A battle's sets are worked through
 * in order, adding or replacing roles in the growing team. A role with a teammate record then gets
 * its skills, triggers and inner art, followed by the difficulty's triggers and the growth steps
 * its level has reached. Only after that are its skills equipped and its triggers initialised. The
 * file also creates single roles with attributes grown to their level.
 */
#include "rules/battle_team_logic.hpp"

#include <algorithm>
#include <stdexcept>

#include "config/tables.hpp"
#include "data/attribute_rules.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"

namespace kalvor::BattleTeamLogic {
namespace {

using Arguments = std::vector<std::string>;

MapPlayerPtr MakeMember(const std::string& key, int level) {
  return MapPlayerFactory::GenerateMapPlayerWithLevel(ConfigTables::Tables().TbRole.Get(key), level,
                                                      MapPlayer::Type::Other);
}

void AddRole(const cfg::BattleSet& set, int level, std::vector<MapPlayerPtr>& team) {
  // The value lists candidates: "a#b#c" adds one of the three, drawn at random.
  const std::string key = ToolsShared::GetRandomElement(Split(set.SetValue, '#'));
  team.push_back(MakeMember(key, level));
  SetRoleInfo(level, key, team.back());
}

// The value is "old#new". Each removed role is made up for by one new role at the end: with "a#c",
// the team a, b, a becomes b, c, c. Without a match nothing is added.
void ReplaceRole(const cfg::BattleSet& set, int level, std::vector<MapPlayerPtr>& team) {
  const Arguments keys = Split(set.SetValue, '#');
  const auto replaced = std::erase_if(team, [&](const MapPlayerPtr& role) { return role->Key == keys.at(0); });
  for (std::size_t i = 0; i < replaced; ++i) {
    team.push_back(MakeMember(keys.at(1), level));
    team.back()->Level = set.InitLevel;
    SetRoleInfo(level, keys.at(1), team.back());
  }
}

void ProcessSet(const cfg::BattleSet& set, int level, std::vector<MapPlayerPtr>& team) {
  if (set.SetType == "增加角色") {
    AddRole(set, level, team);
  } else if (set.SetType == "替换角色") {
    ReplaceRole(set, level, team);
  } else {
    // Reached only for sets whose level has come, as GenerateBattleTeam skips the others first.
    throw std::runtime_error("Unknown battle set type found");
  }
}

// One difficulty's two triggers, each a name with its argument as text.
struct Difficulty {
  int level;
  const char* healthTrigger;
  const char* health;
  const char* damageTrigger;
  const char* damage;
};

// Difficulty 1, the default when none is stored, has no row and so leaves roles unchanged. Row 0
// lowers health and damage; the others raise them.
constexpr Difficulty kDifficulties[] = {
    {0, "最大生命值百分比降低", "50", "最终伤害值百分比降低", "50"},
    {2, "最大生命值百分比加成", "30", "最终伤害值百分比加成", "30"},
    {3, "最大生命值百分比加成", "60", "最终伤害值百分比加成", "30"},
    {4, "最大生命值百分比加成", "120", "最终伤害值百分比加成", "50"},
    {5, "最大生命值百分比加成", "200", "最终伤害值百分比加成", "75"},
};

void AddDifficultyTriggers(MapPlayer& role) {
  const int level = GameRuntimeData::Instance().GetKeyValueInt("难度", 1);
  const auto* row = std::ranges::find(kDifficulties, level, &Difficulty::level);
  if (row == std::end(kDifficulties)) return;
  role.AddTriggerForTest(Trigger(row->healthTrigger, row->health));
  role.AddTriggerForTest(Trigger(row->damageTrigger, row->damage));
}

void SetSkillsAndTriggers(const MapPlayerPtr& role, const cfg::Teammate& record) {
  for (const auto& skill : record.EquipSkills) role->AddSkill(skill.SkillKey, skill.SkillStar);
  for (const Trigger& trigger : record.EquipTriggers) role->AddTriggerForTest(trigger);
  AddDifficultyTriggers(*role);
}

// The board stays as it is: these roles fight with all their skills, without placing them.
void SetXinfa(const MapPlayerPtr& role, const cfg::Teammate& record) {
  role->EquippedXinfa = std::make_shared<XinfaInstance>(ConfigTables::Tables().TbXinfa.Get(record.InternalSkill), role);
}

// Takes "key#star" and changes every skill with that key; an unknown key changes nothing. As in
// the other operations here, a missing argument makes at() throw.
void SetSkillStar(const Arguments& a, const MapPlayerPtr& role) {
  for (const SkillInstancePtr& skill : role->Skills) {
    if (skill->Key == a.at(0)) skill->Star = ParseInt(a.at(1));
  }
}

void AddSkill(const Arguments& a, const MapPlayerPtr& role) { role->AddSkill(a.at(0), ParseInt(a.at(1))); }

void ReplaceXinfa(const Arguments& a, const MapPlayerPtr& role) {
  role->ReplaceXinfa(std::make_shared<XinfaInstance>(ConfigTables::Tables().TbXinfa.Get(a.at(0)), role));
}

void ReplaceSkill(const Arguments& a, const MapPlayerPtr& role) {
  const auto old = std::ranges::find(role->Skills, a.at(0), &SkillInstance::Key);
  // Only the first match is replaced, and in its own place, so the order of the skills is kept.
  // Without a match the new skill is not added.
  if (old != role->Skills.end()) *old = std::make_shared<SkillInstance>(a.at(1), ParseInt(a.at(2)), role);
}

void AddTrigger(const Arguments& a, const MapPlayerPtr& role) {
  // The first argument names the trigger and the rest are joined: "t#1#2" gives trigger t with
  // "1,2".
  role->AddTriggerForTest(Trigger(a.at(0), Join(std::span(a).subspan(1), ",")));
}

// An argument "公式@name|x|y" stands for that formula of the role's level.
void AddFormulaTrigger(const Arguments& a, const MapPlayerPtr& role) {
  constexpr std::string_view kFormula = "公式@";
  Arguments resolved = a;
  // The trigger's name is left out, and arguments without the prefix stay as written.
  // "t#公式@f|2|3#5" asks for formula f with 2 and 3, then passes its value and 5 on to AddTrigger.
  for (std::string& part : std::span(resolved).subspan(1)) {
    if (!part.starts_with(kFormula)) continue;
    const Arguments formula = Split(part.substr(kFormula.size()), '|');
    part = role->GetFormulaValue(formula.front(), std::span(formula).subspan(1));
  }
  AddTrigger(resolved, role);
}

void AddTalent(const Arguments& a, const MapPlayerPtr& role) { role->AddTalent(a.at(0)); }

// Ties a word from the growth table to the function that carries it out. A new operation needs a
// row below and a function that takes the split arguments.
struct GrowOperation {
  std::string_view word;
  void (*apply)(const Arguments&, const MapPlayerPtr&);
};

constexpr GrowOperation kGrowOperations[] = {
    {"设置技能", SetSkillStar}, {"增加技能", AddSkill},          {"替换心法", ReplaceXinfa}, {"替换技能", ReplaceSkill},
    {"增加词条", AddTrigger},   {"公式词条", AddFormulaTrigger}, {"增加天赋", AddTalent},
};

void UpdateByGrowTemplate(int level, const cfg::Teammate& record, const MapPlayerPtr& role) {
  for (const cfg::TeammateSkillGrowTemplate& step : record.SkillGrowTemplate) {
    const auto* operation = std::ranges::find(kGrowOperations, step.GrowType, &GrowOperation::word);
    // Steps add up: a role of level 10 gets those for 5 and for 10, in table order, so a later
    // step can change a skill that an earlier one added. Unlike an unknown set type, an unknown
    // word is passed over silently.
    if (step.GrowLv > level || operation == std::end(kGrowOperations)) continue;
    operation->apply(Split(step.GrowArgvs, '#'), role);
  }
}

}  // namespace

std::vector<MapPlayerPtr> GenerateBattleTeam(const std::string& battleKey, int level) {
  std::vector<MapPlayerPtr> team;
  for (const cfg::BattleSet& set : ConfigTables::Tables().TbBattle.Get(battleKey).BattleSets) {
    // Order matters, since a replacement sees only the roles that earlier sets have put in the
    // team.
    if (set.InitLevel <= level) ProcessSet(set, level, team);
  }
  return team;
}

void SetRoleInfo(int level, const std::string& key, const MapPlayerPtr& role) {
  // A role without a teammate record stays as the factory made it.
  if (const cfg::Teammate* record = ConfigTables::Tables().TbTeammate.GetOrDefault(key)) {
    SetBattleMapPlayerInfo(level, role, *record);
  }
}

// Meant to run once per role: skills and triggers are added to what is there, so a second call
// would equip the skills again.
void SetBattleMapPlayerInfo(int level, const MapPlayerPtr& role, const cfg::Teammate& record) {
  SetSkillsAndTriggers(role, record);
  SetXinfa(role, record);
  // Needs the record's skills and inner art in place, because its steps may replace them, and must
  // come before the copy below, or the equipped skills would miss its changes.
  UpdateByGrowTemplate(level, record, role);
  role->EquippedSkills.insert(role->EquippedSkills.end(), role->Skills.begin(), role->Skills.end());
  // Comes last, when the steps above have added their triggers.
  role->InitTriggers();
}

MapPlayerPtr GenerateMapPlayer(const cfg::Role& role, int level, MapPlayer::Type type) {
  MapPlayerPtr player = MapPlayer::Create(role.Key, kBasicXinfa, type, level);
  player->PlayerName = role.Name;
  // Grown by the level that the role keeps, which stops where a save's levels stop.
  const int levelUps = SaturatingAdd(player->Level, -1);
  for (const AttributeRule& rule : kAttributeRules) {
    // Level 1 has just the base values. With base 10 and growth 2.5, level 5 adds 4 * 2.5 = 10 and
    // gives 20.
    const int grown = ToInt(role.*rule.growth * static_cast<float>(levelUps));
    player->BaseAttributes[rule.property] = SaturatingAdd(role.*rule.base, grown);
  }
  return player;
}

}  // namespace kalvor::BattleTeamLogic
