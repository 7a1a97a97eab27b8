/*
 * Makes roles for the map, for monsters and as copies of other roles. Each way goes through
 * MapPlayer::Create and then sets what differs, such as name, place, money or attributes. Values
 * that feed the level formula are put in place before SetLevelAttribute is called again, because
 * that call computes the base attributes and rebuilds the triggers.
 */
#include "data/map_player_factory.hpp"

#include <cmath>
#include <stdexcept>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace kalvor::MapPlayerFactory {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapPlayerFactory");
constexpr int kMonsterMoney = 100;

// Counts the cell's triggers and ignores their values: two of them grant two levels. Without a
// run, or off the map, nothing is granted.
int LevelsGrantedAt(GridPos position) {
  GameRuntimeData* run = GameRuntimeData::Current();
  const LocationInstance* cell = run ? run->MapInstance.GetLocationInstance(position) : nullptr;
  return cell ? static_cast<int>(cell->GetTriggers("等级提升").size()) : 0;
}

// A monster that levels by moving starts with as much movement behind it as its level takes.
void SeedMovement(MapPlayer& monster, const cfg::MapEnemyLvUpFunction& function) {
  const bool byRounds = function.LvUpLogic == "WithMoveRound";
  if (!byRounds && function.LvUpLogic != "WithStep") return;
  const std::vector<std::string> parts = Split(function.LvUpArgvs, '#');
  // The middle part is not read here, but the third is, so fewer than three cannot be used.
  if (parts.size() < 3) {
    throw std::invalid_argument(
        Format("The level-up arguments \"{0}\" of \"{1}\" need three parts.", function.LvUpArgvs, monster.MapEnemyKey));
  }
  const int first = ParseInt(parts[0]);
  const int levelUps = monster.Level - 1;
  if (byRounds) {
    // Arguments 3 and 2 at level 4 give 2^3 * 3 = 24 rounds. At level 1 the power is 1 and the
    // first part stands alone.
    monster.MoveRounds =
        ToInt(std::pow(ParseFloat(parts[2]), static_cast<float>(levelUps)) * static_cast<float>(first));
  } else {
    // Steps grow evenly instead: 10 and 5 at level 4 give 10 + 5 * 3 = 25. The product is taken as
    // a double to stay clear of integer overflow.
    monster.MoveSteps = ToInt(first + static_cast<double>(ParseInt(parts[2])) * levelUps);
  }
}

}  // namespace

MapPlayerPtr CreateMapPlayer(const std::string& roleKey, GridPos position, MapPlayer::Type type, int level,
                             const std::string& mapEnemyKey, MapPlayer::TalentCommands talentCommands) {
  const cfg::Role& data = ConfigTables::Tables().TbRole.Get(roleKey);
  if (const int extra = LevelsGrantedAt(position); extra > 0) {
    kLogger.Debug("生成{0}时等级提升{1}级", data.Name, extra);
    UITools::ShowMessage(Format("{0}生成时等级提升{1}级", data.Name, extra));
    // Raised before the role is made, so that its attributes, talents and full health already
    // belong to the higher level.
    level = SaturatingAdd(level, extra);
  }
  MapPlayerPtr role = GenerateMapPlayerWithLevel(data, level, type, mapEnemyKey, talentCommands);
  role->CurrentLocation = position;
  return role;
}

MapPlayerPtr GenerateMapPlayerWithLevel(const cfg::Role& data, int level, MapPlayer::Type type,
                                        const std::string& mapEnemyKey, MapPlayer::TalentCommands talentCommands) {
  MapPlayerPtr role = MapPlayer::Create(data.Key, data.InitXinfa.empty() ? kBasicXinfa : data.InitXinfa, type, level,
                                        mapEnemyKey, talentCommands);
  // Create uses the key as the name, so the name from the record is set here.
  role->PlayerName = data.Name;
  return role;
}

MapPlayerPtr CreateFakeMapPlayer(const std::string& key, const std::string& xinfa, MapPlayer::Type type, int level,
                                 const std::string& mapEnemyKey) {
  MapPlayerPtr role = MapPlayer::Create(key, xinfa, type, level, mapEnemyKey);
  // An unregistered role would otherwise have 0, the hero's own Id.
  role->Id = -1;
  return role;
}

MapPlayerPtr CreateMonsterPlayer(const std::string& roleKey, GridPos position, const std::string& mapEnemyKey) {
  using enum RoleProperty;
  const cfg::MapEnemy& enemy = ConfigTables::Tables().TbMapEnemy.Get(mapEnemyKey);
  // Monsters start at the hero's present level, so the run and its hero must exist.
  const int level = GameRuntimeData::Instance().Zhujue()->Level;
  MapPlayerPtr monster = MapPlayer::Create(roleKey, kBasicXinfa, MapPlayer::Type::MapEnemy, level, mapEnemyKey);
  monster->PlayerName = monster->Data().Name;
  monster->SetMoney(kMonsterMoney);
  // Create has already run the initial talents. Skills and adjustments they may have given are
  // dropped here, while the talents themselves and any persistent triggers stay.
  monster->Skills.clear();
  monster->BaseAttributes = {};
  monster->AdjustAttributes = {};
  // Only All and Max keep their draw: the level formula sets the five attributes below.
  for (const RoleProperty property : {All, Bili, Shenfa, Gengu, Wuxing, Fuyuan, Max}) {
    monster->BaseAttributes[property] = EngineRandom::Range(2, 7);
  }
  monster->CurrentLocation = position;
  SeedMovement(*monster, enemy.LvUpFunction);
  // Applies the level formula to the emptied adjustments, and its rebuild also heals the monster
  // to its new maximum.
  monster->SetLevelAttribute(monster->Level);
  return monster;
}

MapPlayerPtr CopyMapPlayer(const MapPlayer& source) {
  // The commands are skipped because the source's talents and persistent triggers are copied
  // below; running them again would grant their gains twice. The source must have an inner art,
  // since its key is read here.
  MapPlayerPtr copy = MapPlayer::Create(source.Key, source.EquippedXinfa->Key, source.PlayerType(), source.Level,
                                        source.MapEnemyKey, MapPlayer::TalentCommands::Skip);
  copy->PlayerName = source.PlayerName;
  copy->SetMoney(source.Money());
  copy->EquipmentKeys = source.EquipmentKeys;
  copy->CurrentLocation = source.CurrentLocation;
  copy->MoveSteps = source.MoveSteps;
  copy->MoveRounds = source.MoveRounds;
  copy->AdjustAttributes = source.AdjustAttributes;
  copy->TalentsKeys = source.TalentsKeys;
  copy->PersistentTriggersMap = source.PersistentTriggersMap;
  // Copies pointers: the skills, like the inner art below, are the source's own objects, and a
  // change made through the copy reaches the source. Skills on the source's board are not taken
  // over.
  copy->Skills = source.Skills;
  copy->EquippedXinfa = source.EquippedXinfa;
  // Follows the adjustments, which it adds into the base attributes.
  copy->SetLevelAttribute(source.Level);
  copy->InitTriggers();
  return copy;
}

MapPlayerPtr CreateMirrorPlayer(const MapPlayer& source) {
  MapPlayerPtr mirror = CopyMapPlayer(source);
  // Undoes the sharing left by CopyMapPlayer: the mirror takes the inner art of its own board, and
  // clones made for it replace the shared skills.
  mirror->EquippedXinfa = mirror->Dantian.Xinfa;
  for (SkillInstancePtr& skill : mirror->Skills) skill = skill->Clone(mirror);
  return mirror;
}

}  // namespace kalvor::MapPlayerFactory
