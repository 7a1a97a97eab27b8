/*
 * Builds the small world that tests start from: a board, its cells, three roles and two skills
 * with three stars each. The constructor only fills the tables, so a test can still change rows;
 * StartRun then installs them and creates the run. The remaining helpers work on the current run
 * and need StartRun first.
 */
#include "support/small_run.hpp"

#include "data/game_board.hpp"
#include "engine/core/text.hpp"
#include "engine/core/text_assets.hpp"

namespace kalvor {
namespace {

constexpr int kStartId = 100;
// The last row is y = 0, so 100 is the cell (0, 0). Ids rise along the road, which makes a cell's
// id kStartId plus its steps: 103 is (3, 0), 106 is (3, 3) and 109 is (0, 3). The zeros are the
// locked middle.
constexpr char kBoard[] = R"({"initialDirection": "Top", "rows": [
  [109, 108, 107, 106],
  [110,   0,   0, 105],
  [111,   0,   0, 104],
  [100, 101, 102, 103]]})";

}  // namespace

SmallRun::SmallRun() {
  TextAssets::Substitute(kGameBoardAddress, kBoard);
  tables.Add(cfg::Location{.Id = 0, .Name = "山野", .Type = LocationType::Locked});
  tables.Add(cfg::Location{.Id = 2, .Name = "空地", .Type = LocationType::EmptyLand});
  tables.Add(cfg::Location{.Id = kStartId, .Name = "起点", .Type = LocationType::InitialLocation});
  for (int steps = 1; steps < kRingLength; ++steps) {
    tables.Add(cfg::Location{.Id = kStartId + steps, .Name = "官道", .Type = LocationType::EmptyLand});
  }

  tables.Hero(kHero);
  tables.Role(kEnemy);
  tables.Role(kPasserBy);
  tables.Add(cfg::MapEnemy{.Key = kEnemy, .NeedBattle = true});
  tables.Add(cfg::MapEnemy{.Key = kPasserBy, .StayXun = 2});

  // Stars 1 to 3 give "直拳" 10, 20 and 30 damage, and "铁剑" 5, 10 and 15 attack.
  for (int star = 1; star <= 3; ++star) {
    tables.Skill("直拳", star).EffectTrigger = {{"伤害", ToText(10 * star)}};
    cfg::Skill& sword = tables.Skill("铁剑", star);
    sword.Type = SkillType::Weapon;
    sword.EffectTrigger = {{"角色词条", Format("增加攻击#{0}", 5 * star)}};
  }
  tables.Add(cfg::SkillTrigger{.Key = "伤害", .ParamLength = 1, .Desc = "造成{0}点伤害"});
  tables.Add(cfg::SkillBag{.Key = kSkillBag, .Skills = {"直拳", "铁剑"}});
}

// Steps wrap round the ring: 12 is the start again and 13 is id 101. They must not be negative, as
// -1 would ask for id 99, which is not on the board.
cfg::Location& SmallRun::LocationAt(int steps) { return tables.Row<cfg::Location>(kStartId + steps % kRingLength); }

GameRuntimeData& SmallRun::StartRun() {
  const cfg::SkillBag& bag = tables.Install().TbSkillBag.Get(kSkillBag);
  hero = GameRuntimeData::CreateNew(kHero, {&bag}).Zhujue();
  return Runtime();
}

GameRuntimeData& SmallRun::SaveAndLoad() {
  Runtime().Save(0);
  // Pointers taken before this call still belong to the old run, so the hero is fetched again.
  hero = GameRuntimeData::Load(GameRuntimeData::Load(0)).Zhujue();
  return Runtime();
}

LocationInstance& SmallRun::CellAt(int steps) {
  MapInstance& map = Runtime().MapInstance;
  return *map.GetLocationInstanceAtDistance(*map.GetLocationInstance(0, 0), steps, false);
}

MapPlayerPtr SmallRun::AddEnemy(int steps, const std::string& key, int level) {
  MapPlayerPtr enemy =
      MapPlayerFactory::CreateMapPlayer(key, CellAt(steps).Position, MapPlayer::Type::MapEnemy, level, key);
  Runtime().AddPlayer(enemy);
  return enemy;
}

SkillInstancePtr SmallRun::Equip(MapPlayer& role, const std::string& key, int star) {
  SkillInstancePtr skill = role.AddSkill(key, star);
  // On a board without room at(0) throws, and the role has already been given the skill by then.
  role.EquipSkill({role.Dantian.GetSkillAvaliablePosition(skill).at(0), skill, skill->Shape()});
  return skill;
}

}  // namespace kalvor
