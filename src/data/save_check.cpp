/*
 * Tries a freshly read run or role against the config tables and the rules the game counts on, and
 * throws at the first fault. The order matters: the map is checked before the roles, whose places
 * are looked up on it, and the roles before the road, which needs a hero. Many statements look
 * something up and drop the result; they are there for the exception that an unknown key or a
 * malformed argument raises.
 */
#include "data/save_check.hpp"

#include "config/levels.hpp"
#include "config/tables.hpp"
#include "data/counters.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/save_store.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

// Far above anything a run reaches, and low enough to count on from.
constexpr int kLargestCount = 1'000'000;

void Require(bool holds, std::string_view complaint) {
  if (!holds) throw SaveError(std::string(complaint));
}

// Both ends are allowed.
void RequireRange(std::string_view name, int value, int lowest, int highest = kLargestCount) {
  if (value < lowest || value > highest) throw SaveError(Format("{0} cannot be {1}.", name, value));
}

void RequireLevel(int level) { RequireRange("Level", level, cfg::kLevelRange.least, cfg::kLevelRange.most); }

// Whatever fails inside, a key that a table lacks for one, counts as a fault of `subject`.
void Check(std::string_view subject, const auto& check) {
  try {
    check();
  } catch (const std::exception& error) {
    // The subject goes in front of the inner message, as in "Cell (2, 3): It is out of place."
    throw SaveError(Format("{0}: {1}", subject, error.what()));
  }
}

// The inner lists are looked at one by one, since a single short line would let a later index run
// past its end.
template <class T>
bool HasSize(const std::vector<std::vector<T>>& grid, int outer, int inner) {
  return CountOf(grid) == outer && std::ranges::all_of(grid, [&](const auto& line) { return CountOf(line) == inner; });
}

// The number itself is dropped; the call is made so that an argument that is no number fails now
// and not in the middle of a battle.
void RequireNumberAt(const Trigger& trigger, int index) { trigger.GetParamInt(index); }

// How the battle reads the arguments of the kinds that have several and are never drawn as affixes, a letter for
// each: n a number, a an attribute, e an element of the board, b a buff, t any text.
struct ArgumentKinds {
  std::string_view kind;
  // One letter for each argument in order: "aan" stands for two attributes and then a number.
  std::string_view arguments;
};
constexpr ArgumentKinds kArgumentKinds[] = {
    {"属性转换", "aa"},
    {"属性转换百分比", "aan"},
    {"回合结束提高属性", "an"},
    {"战斗开始时获得状态", "bn"},
    {"前几回合闪避率提高", "nn"},
    {"属性格命中提升", "en"},
    {"属性格闪避提升", "en"},
    {"闪避后造成伤害提高", "nn"},
    {"技能类型基础伤害值百分比加成", "nt"},
    {"技能类型附加伤害值百分比加成", "nt"},
    {"包含名字提高附加伤害", "ttan"},
    {"属性格暴击提升", "en"},
    {"属性格中毒伤害提升", "en"},
    {"属性格燃烧伤害提升", "en"},
    {"顺序多重释放概率单一", "nn"},
    {"顺序多重释放概率", "nnn"},
    {"技能命中后获得状态", "bn"},
    {"技能附带状态", "nb"},
    {"技能命中附带状态基于伤害", "tbn"},
    {"单回合累计技能命中后属性加成", "nan"},
    {"单回合累计技能命中后生命恢复加成", "nn"},
    {"单回合累计技能命中后内力恢复加成", "nn"},
    {"释放技能后获得状态", "bn"},
    {"单回合累计释放技能后获得状态", "nbn"},
    {"单回合累计技能后属性加成", "nan"},
    {"单回合累计技能后生命恢复加成", "nn"},
    {"单回合累计技能后内力恢复加成", "nn"},
    {"前几回合最终伤害提高", "nn"},
    {"状态等级提高最终伤害", "bnn"},
    {"高内力时最终伤害百分比加成", "nn"},
    {"属性格最终伤害值百分比加成", "tn"},
};

// Conversions and lookups run only for their exceptions. Text gets no test beyond being fetched.
void RequireArgument(const Trigger& trigger, int index, char kind) {
  const std::string& argument = trigger.GetParamString(index);
  switch (kind) {
    case 'n': RequireNumberAt(trigger, index); break;
    case 'a': EnumExtensions::ConvertToRoleProperty(argument); break;
    case 'e': BlockShape::ParseShapeTypeToEnum(argument); break;
    case 'b': ConfigTables::Tables().TbBuff.Get(argument); break;
    default: break;
  }
}

// The ranges of an affix tell what its arguments are, and a kind of one argument takes a number. Of any other kind that
// the list above lacks, only the number of its arguments is known.
std::string ArgumentsOf(const cfg::RoleTrigger& kind) {
  constexpr int kMostArguments = 16;
  std::string arguments;
  // Affixes are settled here, so the list of kinds is consulted only for a kind without ranges.
  for (const cfg::TriggerAttrRange& range : kind.RandomRange) arguments += range.Type == "string" ? 't' : 'n';
  if (!arguments.empty()) return arguments;
  const auto* known = std::ranges::find(kArgumentKinds, kind.Key, &ArgumentKinds::kind);
  if (known != std::end(kArgumentKinds)) return std::string(known->arguments);
  if (kind.ParamLength == 1) return "n";
  // The clamp matters because a negative length would turn into a huge unsigned size. A
  // ParamLength of 2 gives "tt", one of -1 gives no arguments.
  return std::string(std::clamp(kind.ParamLength, 0, kMostArguments), 't');
}

void CheckRoleTrigger(const Trigger& trigger) {
  const cfg::RoleTrigger* kind = ConfigTables::Tables().TbRoleTrigger.GetOrDefault(trigger.Key);
  // A key that is not in the table of role triggers passes without a look at its arguments.
  if (!kind) return;
  for (int index = 0; const char argument : ArgumentsOf(*kind)) RequireArgument(trigger, index++, argument);
}

void CheckTriggers(const TriggerMap& triggers) {
  for (const auto& [key, list] : triggers) {
    for (const Trigger& trigger : list) CheckRoleTrigger(trigger);
  }
}

void CheckBoard(const Dantian& board) {
  const BlockShape& shape = board.Xinfa->DantianShape();
  // The sizes come first, because the loops below index the grid by them. The board is stored by
  // rows: the outer list has Height lines of Width cells, the other way round from the map.
  Require(board.Width == shape.Width() && board.Height == shape.Height() &&
              HasSize(board.dantian, board.Height, board.Width),
          "The skill board is not of its inner art's size.");
  for (int y = 0; y < board.Height; ++y) {
    for (int x = 0; x < board.Width; ++x) {
      const DantianBlockInstance& block = board.GetBlock(y, x);
      // Each cell carries its own position as well, which has to agree with its place in the grid.
      Require(block.X == x && block.Y == y, "A cell of the skill board is out of place.");
      // An enumeration is read from the save as any integer, so its range has to be tested here.
      RequireRange("A cell's Status", static_cast<int>(block.Status), 0, static_cast<int>(BLOCK_STATUS_TYPE::LOCKED));
      // Called for its failure on a type that has no word.
      BlockShape::WordOf(block.Type);
    }
  }
  for (const GridPos position : board.ExpandedBlocksPos) {
    Require(board.IsBlockPosValid(position.y, position.x, true), "An expanded cell lies off the skill board.");
  }
}

void CheckPossessions(const MapPlayer& role) {
  const cfg::Tables& tables = ConfigTables::Tables();
  for (const SkillInstancePtr& skill : role.GetAllSkills()) {
    // Looks up the record, so a skill whose key is unknown fails here.
    skill->Data();
    CheckTriggers(skill->Triggers);
  }
  for (const std::string& key : role.ItemsKeys) tables.TbItem.Get(key);
  for (const auto& [key, count] : role.CardList) tables.TbCard.Get(key);
  for (const auto* pile : {&role.HandCards, &role.Deck, &role.DiscardPile}) {
    for (const MapCardInstancePtr& card : *pile) card->Data();
  }
}

void CheckCell(MapInstance& map, const LocationInstance& cell, GridPos place) {
  const cfg::Tables& tables = ConfigTables::Tables();
  Require(cell.Position == place, "It is out of place.");
  const LocationType now = tables.TbLocation.Get(cell.LocationId).Type;
  const LocationType origin = tables.TbLocation.Get(cell.OriginLocationId).Type;
  for (const LocationType fixed : {LocationType::Locked, LocationType::InitialLocation})
    Require((now == fixed) == (origin == fixed), "The next settlement would change the course of the road here.");
  RequireLevel(cell.Level);
  if (cell.God) tables.TbGods.Get(cell.God->Key);
  for (const LocationTriggerInstance& group : cell.TriggersMap) {
    for (const Trigger& trigger : group.Triggers) {
      // Whatever its kind, a location trigger needs a number as its first argument. Only those
      // handed on to enemies are also held to the rules for role triggers.
      RequireNumberAt(trigger, 0);
      if (group.TriggerParseToEnemy) CheckRoleTrigger(trigger);  // It joins whoever is fought there.
    }
  }
  // A copy, so that the two links of the road can be tested together with the neighbours without
  // changing the cell.
  std::vector<GridPos> links = cell.Neighbors;
  links.insert(links.end(), {cell.ClockwiseLocation, cell.PreviousLocation});
  for (const GridPos link : links) Require(map.GetLocationInstance(link) != nullptr, "It leads off the map.");
}

void CheckMap(MapInstance& map) {
  // Checked before the loops index the grid. Here the outer list runs along x, so a cell is
  // Locations[x][y].
  Require(map.Width > 0 && map.Height > 0 && HasSize(map.Locations, map.Width, map.Height),
          "The map is not of the size it states.");
  for (int x = 0; x < map.Width; ++x) {
    for (int y = 0; y < map.Height; ++y) {
      Check(Format("Cell ({0}, {1})", x, y), [&] { CheckCell(map, map.Locations[x][y], {x, y}); });
    }
  }
}

// Periods end, and the player gets his turn, only where the road comes back to the initial location.
void CheckRoad(MapInstance& map, GridPos hero) {
  const LocationInstance* cell = map.GetInitLocationInstance();
  Require(cell != nullptr, "The map has no initial location.");
  // The cells still to be reached. Each step crosses one off or throws, so the walk ends even on a
  // broken road.
  MapInstance::Cells unvisited = map.GetValidLocations();
  while (!unvisited.empty()) {
    const LocationInstance* next = map.GetLocationInstance(cell->ClockwiseLocation);
    // A null cell, one outside the valid ones or one passed before is not in the list, so erase
    // gives 0 and the null is not followed. The link back must agree too. The initial location is
    // crossed off last, on the return to it: four cells take four steps.
    Require(std::erase(unvisited, next) == 1 && next->PreviousLocation == cell->Position, "The road is no ring.");
    cell = next;
  }
  Require(cell == map.GetInitLocationInstance(), "The road is no ring.");
  Require(map.IsValid(hero), "The hero stands off the road.");
}

void CheckRoles(GameRuntimeData& run) {
  const MapPlayerPtr hero = run.Zhujue();
  Require(hero && hero->IsPlayer(), "There is no hero.");
  Require(run.CurrentPlayer() == hero, "CurrentPlayerId does not name the hero.");
  for (const auto& [id, role] : run.Players) {
    // Ids below 0 are refused for the roles listed in the run, though a role outside that list may
    // have one.
    RequireRange("A role's id", id, 0);
    Require(role->Id == id, "A role is listed under another's id.");
    Require(run.MapInstance.GetLocationInstance(role->CurrentLocation) != nullptr, "A role stands off the map.");
    // Other types of role may go without a MapEnemyKey.
    Require(role->PlayerType() != MapPlayer::Type::MapEnemy || !role->MapEnemyKey.empty(), "An enemy has no record.");
    CheckLoadedRole(*role);
  }
  // Mates get the role's own check only; their ids and places are not looked at.
  for (const MapPlayerPtr& mate : run.TeamMates) CheckLoadedRole(*mate);
  // No more level-ups can be waiting than the hero has levels: at level 5 a value of 6 is refused.
  RequireRange("PendingLevelUps", run.PendingLevelUps, 0, hero->Level);
}

void RequireNumber(const std::string& key, const std::string& text) {
  if (!TryParseInt(text)) throw SaveError(key + " is not a number.");
}

void CheckCounters(const GameRuntimeData& run) {
  using namespace Counters;
  // Values are kept as texts, and only keys with one of these prefixes are counters. Other entries
  // may hold any text, apart from the difficulty below.
  for (const auto& [key, text] : run.KeyValues) {
    for (const std::string_view prefix : {kGamePrefix, kRoundPrefix, kTenDaysPrefix, kUseSkillPrefix}) {
      if (key.starts_with(prefix)) RequireNumber(key, text);
    }
  }
  // A missing difficulty counts as "0" and passes.
  RequireNumber("难度", run.GetKeyValue("难度", "0"));
  for (const auto& [key, plays] : run.MapStories) RequireNumber(key, plays);
}

}  // namespace

void CheckLoadedRole(MapPlayer& role) {
  Check(Format("Role \"{0}\"", role.Key), [&] {
    // The type is kept as a plain number, and must name an enumerator up to Other before the role
    // is used by its type.
    RequireRange("PlayerTypeInt", role.PlayerTypeInt, 0, static_cast<int>(MapPlayer::Type::Other));
    RequireLevel(role.Level);
    RequireRange("Money", role.Money(), 0, kMaxInt);
    // These may be negative, but only so far that counting on from them stays well inside int.
    for (const int count :
         {role.MoveSteps, role.MoveRounds, role.TotalMoveSteps, role.TotalMoveRounds, role.LastMoveRound})
      RequireRange("A count of its moves", count, -kLargestCount);
    role.MapEnemyData();
    CheckTriggers(role.PersistentTriggersMap);
    // Stands before BindData and MaxHealth, since deriving triggers counts the cells of the board
    // and so needs a grid of the right size.
    CheckBoard(role.Dantian);
    CheckPossessions(role);
    // These look up every other key of the role, and read the triggers that each rebuild will read.
    role.BindData();
    role.MaxHealth();
    role.MaxMp();
  });
}

void CheckLoadedRun(GameRuntimeData& run) {
  const cfg::Tables& tables = ConfigTables::Tables();
  RequireRange("CurrentRound", run.CurrentRound, 0);
  // Starts at 1, unlike the round, which may be 0.
  RequireRange("CurrentXun", run.CurrentXun, 1);
  CheckMap(run.MapInstance);
  CheckRoles(run);
  CheckRoad(run.MapInstance, run.Zhujue()->CurrentLocation);
  CheckCounters(run);
  Check("The period's triggers", [&] {
    for (const auto& [key, list] : run.CurrentXunTriggers) {
      // Only the first argument is tested, as for the triggers of a location.
      for (const Trigger& trigger : list) RequireNumberAt(trigger, 0);
    }
  });
  Check("The run's choices", [&] {
    for (const std::string& key : run.UnLockedSkillCardPackages) tables.TbSkillBag.Get(key);
    for (const auto& [key, finished] : run.InheritItems) tables.TbInheritItem.Get(key);
  });
}

}  // namespace kalvor
