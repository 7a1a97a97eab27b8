/*
 * Checks that a run, a team and the lasting profile survive being written and read, and that bad
 * data is refused without harm. The run's fixture fills many parts of the state, and the tests
 * compare the stored JSON before and after a load. Others damage one value at a time or look at
 * the links between objects, which have to be rebuilt. The profile tests work on their own record
 * and need no run.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/global_save_data.hpp"
#include "data/team_save.hpp"
#include "engine/core/save_store.hpp"
#include "support/small_run.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The name under which Save(0) and Load(0) keep slot 0, used here to reach the stored JSON
// directly.
constexpr char kSlot[] = "GameRuntimeData0";

// A run with something in every corner.
class SaveTest : public SmallRunTest {
 protected:
  // The rows come first, as the run and the loading of a save look them up by key. Most values
  // differ from their defaults, so that a field lost on the way shows up.
  SaveTest() {
    tables.Xinfa(kBasicXinfa).Shape = BlockShape("1,1,X\n1,1,X");
    tables.Talent("铁骨").Talenttriggers = {{"最大生命值加成", "50"}};
    tables.Add(cfg::RoleTrigger{.Key = "属性转换", .ParamLength = 2});
    tables.Role("师妹").InitTalents = {"铁骨"};
    tables.Row<cfg::God>("财神");
    tables.Row<cfg::MapBuff>("酒意");
    tables.Row<cfg::MapBuff>("暗伤");
    tables.Row<cfg::MapCard>("陷阱");
    tables.Row<cfg::Card>("金创药");
    tables.Row<cfg::InheritItem>("家传");
    tables.Row<cfg::BonusCollection>("赏金");
    GameRuntimeData& run = StartRun();

    // The basic shape has four open cells, and this opens a fifth in its third column.
    hero->Dantian.TryExpandDantian({{1, 2}, nullptr, BlockShape("X")});
    Equip(*hero, "直拳")->Triggers.Add({"暴击", ".5"});
    Equip(*hero, "铁剑", 2);
    hero->AddSkill("直拳", 3);
    hero->AddMapBuff("酒意", 2);
    hero->AddMapBuff("暗伤", 1);
    hero->AddGod("财神", 3);
    hero->AddTriggerMap({"防御", "4"});
    hero->AddTriggerMap({"属性转换", "臂力,身法"});
    hero->AddCard(ConfigTables::Tables().TbCard.Get("金创药"), 2);
    hero->HandCards.push_back(std::make_shared<MapCardInstance>("陷阱", MapCardInitType::Temporary));
    hero->SetMoney(77);
    run.AddCounter("诅咒", 2);
    hero->AddTalent("铁骨");
    // These two come after AddTalent, whose rebuild would rescale the health and refill the inner
    // force.
    hero->Health = 120;
    hero->Mp = 7;

    AddEnemy(3)->Health = 5;
    run.AddTeamMate(MapPlayerFactory::CreateFakeMapPlayer("师妹", kBasicXinfa, MapPlayer::Type::Other, 2));
    Equip(*run.TeamMates[0], "直拳");
    // The value holds two numbers, and a sum with index 0 reads the first, 9.
    CellAt(2).AddTrigger({"陷阱", 2, {{"经过伤害", "9,1"}}, true});
    CellAt(4).God = {"财神", 4};
    run.AddTask(std::make_shared<TaskInstance>(
        TaskInstance{"押镖", "押镖", "{0}", &ConfigTables::Tables().TbBonusCollection.Get("赏金"), {"keyValue:镖"}}));
    run.Forces.push_back({.Key = "华山", .Fame = 3});
    run.AddInheritItem("家传");
    run.AddXunTrigger({"商店折扣", "20"});
    run.PendingLevelUps = 1;
    run.IsWaitingForOperation = true;
  }
};

// A second save of the loaded run must match the first byte for byte. That catches lost fields and
// also changed order, for example of the two buffs.
TEST_F(SaveTest, SavesTheSameBytesAfterALoad) {
  const std::string description = hero->GetDescription();
  GameRuntimeData& run = SaveAndLoad();
  const std::string first = SaveStore::Load(kSlot).dump();
  run.Save(0);

  EXPECT_EQ(SaveStore::Load(kSlot).dump(), first);
  EXPECT_EQ(hero->GetDescription(), description);
  EXPECT_THAT(description, HasSubstr("生命：120/200\n内力：7/110"));
  EXPECT_THAT(hero->Buffs.Keys(), ElementsAre("酒意", "暗伤"));
  EXPECT_EQ(hero->GetTriggerSumDouble("暴击"), 0.5);
  // Loading must bring back derived triggers too, not just the stored fields.
  EXPECT_EQ(hero->GetTriggerSumInt("战斗开始时损失生命值"), 2);
  EXPECT_EQ(run.GetPlayer(1)->Health, 5);
  EXPECT_EQ(CellAt(2).GetTriggerSumInt("经过伤害", 0), 9);
  EXPECT_EQ(run.GetTask("押镖")->TaskBonus->Key, "赏金");
  EXPECT_EQ(run.PendingLevelUps, 1);
  EXPECT_TRUE(run.IsWaitingForOperation);
}

TEST_F(SaveTest, RelinksBoardSlotsAndTeamMates) {
  // The mark can be set once. It has to be in the save, so that a second attempt after loading is
  // turned down.
  ASSERT_TRUE(Runtime().MarkTeamMatePrepared(Runtime().TeamMates[0]));
  GameRuntimeData& run = SaveAndLoad();

  const SkillInstancePtr sword = hero->EquippedSkills.at(1);
  // These compare pointers: the weapon and the equipped skill must be one object, not two equal
  // ones, or a change to one would miss the other.
  EXPECT_EQ(hero->Weapon, sword);
  EXPECT_EQ(sword->Owner.lock(), hero);
  EXPECT_THAT(hero->Dantian.GetSkillBlocks(*sword), ElementsAre(&hero->Dantian.GetBlock(0, 1)));
  hero->UnEquipAllSkills();
  // The four basic cells and the expanded one are free again, which works only if the loaded cells
  // were tied to the loaded skills.
  EXPECT_EQ(hero->Dantian.GetEmptyBlockCount(), 5);

  const MapPlayerPtr mate = run.TeamMates.at(0);
  EXPECT_EQ(mate->EquippedSkills.at(0)->Owner.lock(), mate);
  EXPECT_TRUE(mate->HasTrigger("最大生命值加成"));
  EXPECT_FALSE(run.MarkTeamMatePrepared(mate));
}

// Each edit replaces one value in a fresh copy of a good save, and the message has to name the
// trouble. Some values have the right type but the wrong range: 1 << 40 does not fit an int, and x
// = 3 lies off a board with columns 0 to 2.
TEST_F(SaveTest, RefusesAnEditedSaveAndKeepsTheRun) {
  Runtime().Save(0);
  const Json good = SaveStore::Load(kSlot);
  // The path to the trap's cell depends on its position, which is read from the map.
  const GridPos trap = CellAt(2).Position;
  const struct {
    std::string path;
    Json value;
    const char* complaint;
  } edits[] = {
      {"/Players", Json::object(), "no hero"},
      {"/Players/0", nullptr, "Players.0 is not an object"},
      {"/Players/0/Health", "full", "Players.0.Health is not an integer"},
      {"/Players/0/Health", 1LL << 40, "is not an integer"},
      {"/Players/0/Key", "无名氏", "无名氏"},
      {"/Players/0/TalentsKeys/0", "天外飞仙", "天外飞仙"},
      {"/Players/0/Skills/0/Star", 7, "star 7"},
      {"/Players/0/HandCards/0/CardId", "鬼牌", "鬼牌"},
      {"/Players/0/Dantian/Width", 9, "skill board"},
      {"/Players/0/Dantian/dantian/1", Json::array(), "skill board"},
      {"/Players/0/Dantian/dantian/0/0/X", 40, "out of place"},
      {"/Players/0/Dantian/ExpandedBlocksPos/0/x", 3, "off the skill board"},
      {"/Players/1/CurrentLocation/y", -1, "off the map"},
      {"/Players/1/Id", 0, "another's id"},
      {"/TeamMates/0/EquippedXinfa/Key", "邪功", "邪功"},
      {"/MapInstance/Height", 5, "size"},
      {"/MapInstance/Locations/1/0/PreviousLocation/x", 4, "Cell (1, 0): It leads off the map"},
      {"/MapInstance/Locations/1/0/LocationId", 999, "999"},
      {"/MapInstance/Locations/1/0/Level", 1'000'001, "Level cannot be 1000001"},
      {"/Players/0/PersistentTriggersMap/属性转换/0/Value", "臂力", "trigger:属性转换"},
      {"/Players/0/PersistentTriggersMap/属性转换/0/Value", "臂力,力气", "力气"},
      {Format("/MapInstance/Locations/{0}/{1}/TriggersMap/0/Triggers/0/Key", trap.x, trap.y), "属性转换",
       "不支持的属性类型:9"},
      {"/Tasks/0/TaskBonus", "空头支票", "no bonus collection"},
      {"/Tasks/0", Json::object(), "Tasks.0 lacks TaskId"},
      {"/KeyValues/GameCounter_诅咒", "many", "not a number"},
      {"/KeyValues", {{"难度", "高"}}, "难度 is not a number"},
      {"/MapStories", {{"序章", "x"}}, "序章 is not a number"},
      {"/UnLockedSkillCardPackages/0", "失传", "失传"},
  };
  const ExpectLoggedError expected{"找不到技能直拳的数据"};
  for (const auto& [path, value, complaint] : edits) {
    Json edited = good;
    // The checked access throws if the path is not in the save, so an outdated path fails the test
    // and does not quietly add a new value.
    edited.at(Json::json_pointer(path)) = value;
    SaveStore::Save(kSlot, edited);
    EXPECT_THAT([] { GameRuntimeData::Load(0); }, ThrowsMessage<SaveError>(HasSubstr(complaint))) << path;
    // A failed load must leave the stored save as it was.
    EXPECT_EQ(SaveStore::Load(kSlot), edited);
  }
  EXPECT_THROW(GameRuntimeData::Load(1), SaveError);
  // The run in memory came through all the failed loads unchanged, since saving it again gives the
  // first result. Slot 1 was not written and is refused as well.
  Runtime().Save(0);
  EXPECT_EQ(SaveStore::Load(kSlot), good);
}

// All objects run OnSave before any runs OnLoad. The owners stand first in the list, ahead of the
// board and the cell that point to them.
TEST_F(SaveTest, TheSaveHooksRelinkABoardByIdentity) {
  const SkillInstancePtr skill = hero->EquippedSkills.at(0);
  const DantianBlockInstance& place = *hero->Dantian.GetSkillBlocks(*skill).at(0);
  // The board is a copy, so the cell must be fetched from it and not from the hero's own board.
  // GetBlock takes the row before the column.
  Dantian board = hero->Dantian;
  DantianBlockInstance& cell = board.GetBlock(place.Y, place.X);
  const std::initializer_list<ISaveable*> objects{hero.get(), skill.get(), &board, &cell};
  for (ISaveable* object : objects) object->OnSave();

  board.Owner = nullptr;
  for (ISaveable* object : objects) object->OnLoad();
  EXPECT_EQ(board.Owner, hero.get());
  EXPECT_EQ(cell.Owner(), skill);
  // A skill cannot be loaded a second time from the same save.
  EXPECT_THROW(skill->OnLoad(), std::invalid_argument);

  SaveManager::Save();
  const ExpectLoggedError expected{"没有找到数据，type:SkillInstance"};
  // After SaveManager::Save the skill can no longer be found. The cell logs that and is left
  // without an owner.
  cell.OnLoad();
  EXPECT_EQ(cell.Owner(), nullptr);
}

TEST_F(SaveTest, SkillPoolFollowsTheLoadedRun) {
  Runtime().Save(0);
  EXPECT_TRUE(GameRuntimeData::CreateNew(kHero).GetCanGetSkills().empty());
  EXPECT_EQ(Runtime().PendingLevelUps, 0);
  // The inner call takes the slot, and the outer one takes its result and yields the run. The pool
  // has to be that of the loaded run, not the empty one of the new run in between.
  EXPECT_EQ(GameRuntimeData::Load(GameRuntimeData::Load(0)).GetCanGetSkills().size(), 6u);
}

TEST_F(SaveTest, ATeamComesBackReadyToFight) {
  const std::vector<MapPlayerPtr> team = TeamFromJson(TeamToJson({hero, Runtime().TeamMates[0]}));
  ASSERT_EQ(team.size(), 2u);
  // The attack depends on triggers and equipment, so equal values show that the team needs no
  // further setup after reading.
  EXPECT_EQ(team[0]->GetAttack(), hero->GetAttack());
}

using ProfileTest = FreshProcessTest;

TEST_F(ProfileTest, KeepsTheBestScoreAndItsUnlocksAcrossStarts) {
  GlobalSaveData& profile = GlobalSaveData::Instance();
  // Asking for the profile must not write a file yet.
  EXPECT_FALSE(SaveStore::FileExists());
  EXPECT_TRUE(profile.RefreshInheritPoints(50));
  EXPECT_FALSE(profile.RefreshInheritPoints(40));
  // A score equal to the best still counts as reached, only a lower one is turned down.
  EXPECT_TRUE(profile.RefreshInheritPoints(50));
  profile.AchievementPoints = 3;
  profile.FinishAchievement("初出茅庐");
  profile.FinishAchievement("初出茅庐");
  // This is set after the last call that writes the profile, so the load drops it and the stored 3
  // returns. Clear resets the inherit points but leaves the achievement points.
  profile.AchievementPoints = 99;

  ASSERT_TRUE(GlobalSaveData::TryLoad());
  EXPECT_EQ(profile.GetInheritPoints(), 50);
  EXPECT_THAT(profile.UnlockedAchievements, ElementsAre("初出茅庐"));
  profile.Clear();
  EXPECT_EQ(profile.GetInheritPoints(), 0);
  EXPECT_EQ(profile.AchievementPoints, 3);
}

TEST_F(ProfileTest, ADamagedRecordIsPutAsideAndTheGameStarts) {
  const ExpectLoggedError expected{"KeyValues is not an object", "InheritPoints is not a number"};
  const Json damaged{{"KeyValues", 7}};
  // The damaged record has to be stored before the first use of Instance, which is when it is
  // read. It is moved to another name, and the profile starts empty, so adding 5 gives 5.
  SaveStore::Save("GlobalSaveData", damaged);
  GlobalSaveData::Instance().AddInheritPoints(5);
  EXPECT_EQ(GlobalSaveData::Instance().GetInheritPoints(), 5);
  EXPECT_EQ(SaveStore::Load("GlobalSaveData_Damaged"), damaged);
  EXPECT_THAT(SaveStore::TakeSetAsideFiles(), ElementsAre("GlobalSaveData_Damaged"));
  EXPECT_TRUE(log.Contains("KeyValues"));

  Json edited = SaveStore::Load("GlobalSaveData");
  // The structure is sound this time and only a value is wrong. TryLoad must look into the values
  // too and report failure by its result.
  edited["KeyValues"]["InheritPoints"] = "many";
  SaveStore::Save("GlobalSaveData", edited);
  EXPECT_FALSE(GlobalSaveData::TryLoad());
}

}  // namespace
}  // namespace kalvor
