/*
 * Checks loading of the configuration tables: reading, linking of records, lookup, error reports,
 * reloading and printing. The fixture serves one sound row for each table in place of the real
 * files, and a test swaps the text of the tables it cares about before it calls Load. Loaded
 * tables are state of the whole process, so they are reset after each test that loads them through
 * the fixture. The last two tests work without the fixture, on rows built in code and on the
 * game's own tables.
 */
#include "config/tables.hpp"

#include <gmock/gmock.h>

#include <typeinfo>

#include "config/config_error.hpp"
#include "config/every_table.hpp"
#include "config/record_text.hpp"
#include "config/table_walk.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/text_assets.hpp"
#include "support/test_tables.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Serving happens in the constructor, so a test body can override single files before its first
// Load. The destructor drops the loaded tables, which would otherwise still count as loaded in the
// next test.
class TablesTest : public testing::Test {
 protected:
  TablesTest() { ServeSoundFiles(); }
  ~TablesTest() override { ResetProcessState(); }

  // A text of std::nullopt stands for a file that cannot be read. The table "gods" is served as
  // kalvor_tbgods.json.
  static void Serve(const std::string& table, std::optional<std::string> text) {
    TextAssets::Substitute("Assets/OutputDatas/kalvor_tb" + table + ".json", std::move(text));
  }
  static void ServeSoundFiles() {
    // A row is a bare JSON object, so the brackets make it a file with a list of one record.
    for (const auto& [table, row] : RowOfEveryTable()) Serve(table, "[" + row + "]");
  }
  static std::string Row(const std::string& table) { return RowOfEveryTable().at(table); }

  static const cfg::Tables& Load() {
    // Forced, because an unforced Init keeps tables that are already loaded and would ignore newly
    // served text.
    ConfigTables::Init(true);
    return ConfigTables::Tables();
  }
};

TEST_F(TablesTest, ReadsARowOfEveryTable) {
  const cfg::Tables& tables = Load();
  int count = 0;
  cfg::ForEachTable(tables, [&](std::string_view name, const auto& table) {
    EXPECT_EQ(table.DataList().size(), 1u) << name;
    ++count;
  });
  // Guards the walk itself: a table that ForEachTable skipped would not show up in the loop. The
  // number has to change along with the set of tables.
  EXPECT_EQ(count, 33);

  EXPECT_THAT(tables.TbLocation.Get(3).NeedExp, ElementsAre(1, -2));
  EXPECT_EQ(tables.TbStory.Get("开场").Desc, "last");
  EXPECT_EQ(tables.TbRole.Get("侠客").AddHp, 2.5f);
  EXPECT_EQ(tables.TbRole.Get("侠客").GetFieldText("BaseGengu"), "13");
  // Skills are looked up by key and star, and this lookup gives a pointer that is null when the
  // pair is unknown.
  const cfg::Skill& skill = *tables.TbSkills.Get("直拳", 2);
  // The number is kept as read, although no display word exists for a skill type of 10.
  EXPECT_EQ(static_cast<int>(skill.Type), 10);
  EXPECT_TRUE(skill.EffectTrigger.at(0).Name() == "伤害");
  EXPECT_EQ(skill.EffectTrigger.at(0).GetParamDouble(1), 0.5);
}

// References are compared by address, so they have to point at the very records the tables hold
// and not at copies.
TEST_F(TablesTest, ResolvesReferencesAtEveryDepthAndLeavesUnknownKeysNull) {
  const cfg::Tables& tables = Load();
  const auto* event = &tables.TbEvent.Get("赏钱");
  const auto* story = &tables.TbStory.Get("开场");
  const auto* role = &tables.TbRole.Get("侠客");
  const auto* talent = &tables.TbTalent.Get("铁骨");
  const auto* defence = &tables.TbRoleTrigger.Get("防御");

  // The unknown middle key leaves a null in its place, so the references stay in step with the
  // keys they come from.
  EXPECT_THAT(tables.TbLocation[3].StayEventPool_Ref, ElementsAre(event, nullptr, event));
  EXPECT_THAT(tables.TbLocation[3].PassEventPool_Ref, ElementsAre(event));
  EXPECT_THAT(role->InitTalents_Ref, ElementsAre(talent));
  // A record may refer to itself.
  EXPECT_THAT(talent->MutexTalents_Ref, ElementsAre(talent));
  EXPECT_THAT(tables.TbInheritItem["家传"].MutexInherit_Ref, ElementsAre(&tables.TbInheritItem["家传"], nullptr));
  EXPECT_EQ(talent->Talenttriggers[0].Key_Ref, defence);
  EXPECT_EQ(talent->Talenttriggers[1].Key_Ref, nullptr);
  EXPECT_EQ(tables.TbTeammate["侠客"].Roledata_Ref, role);
  EXPECT_EQ(tables.TbTeammate["侠客"].InternalSkill_Ref, &tables.TbXinfa["吐纳"]);
  EXPECT_EQ(tables.TbMapEnemy["山贼"].Roledata_Ref, role);
  EXPECT_EQ(tables.TbMapEnemy["山贼"].MeetEvent_Ref, event);
  EXPECT_EQ(tables.TbMapEnemy["山贼"].MapNpcBattleType.BattleKey_Ref, &tables.TbBattle["劫道"]);
  EXPECT_EQ(tables.TbEventSet["旬事"].EventPool[0].CommandEvent_Ref, event);
  EXPECT_EQ(tables.TbEventSet["旬事"].EventPool[0].CommandStory_Ref, story);
  EXPECT_EQ(tables.TbTriggerEvent[1].CommandEvent_Ref, nullptr);
  EXPECT_EQ(tables.TbTriggerEvent[1].CommandStory_Ref, story);
}

TEST_F(TablesTest, LooksUpStrictlyLenientlyAndByStar) {
  // The second record differs from the first in its star alone, so the two share a key without
  // being duplicates.
  Serve("skills", "[" + Row("skills") + "," + ReplaceAll(Row("skills"), R"("star":2)", R"("star":3)") + "]");
  const cfg::Tables& tables = Load();
  EXPECT_THROW(tables.TbConstValues.Get("basebili"), KeyNotFoundError);
  EXPECT_EQ(tables.TbConstValues.GetOrDefault("basebili"), nullptr);
  EXPECT_EQ(tables.TbSkills.Get("直拳", 3), &tables.TbSkills.DataList().at(1));
  EXPECT_EQ(tables.TbSkills.Get("直拳", 1), nullptr);
}

TEST_F(TablesTest, AnObjectRootGivesItsValuesInFileOrderAndAPlainValueNothing) {
  // The outer names z and a are dropped and the records go by their own keys. Since z comes first
  // in the file, a reader that sorted the names would turn the order round.
  Serve("event", R"({"z":{"key":"乙","commands":[]},"a":{"key":"甲","commands":[]}})");
  // A root that is neither list nor object gives an empty table and no error.
  Serve("story", "5");
  const cfg::Tables& tables = Load();
  EXPECT_EQ(tables.TbEvent.DataList().at(0).Key, "乙");
  EXPECT_EQ(tables.TbEvent.DataList().at(1).Key, "甲");
  EXPECT_TRUE(tables.TbStory.DataList().empty());
}

// Each case damages one file and names the exact error type and the start of the report. Reports
// count records from 1 and show the record's key in brackets where it could be read, while list
// places inside a field path count from 0.
TEST_F(TablesTest, DamagedFilesAreReportedByPlaceAndChangeNothing) {
  struct Damage {
    std::string table;
    std::optional<std::string> text;
    // A reference is enough, as the objects that typeid gives live as long as the program.
    const std::type_info& error;
    std::string report;  // how it goes on after the file's name
  };
  // Damages a sound row by replacing text in it. If `from` no longer occurs in the row, the file
  // stays sound, the load succeeds and the case fails, so a changed sample row cannot quietly
  // empty a case.
  const auto edited = [](const std::string& table, const char* from, const char* to, const char* report) {
    return Damage{table, "[" + ReplaceAll(Row(table), from, to) + "]", typeid(ConfigFormatError), report};
  };
  // The limits come in pairs of a place and a range. A moveMax of "1000000" is refused because 0
  // to 100 is allowed there, even though the number is written as a string, and a command is held
  // to its range whether it stands in an event, a story line or a reward.
  const Damage damages[] = {
      {"gods", std::nullopt, typeid(ConfigFileError), ": cannot read"},
      {"gods", "[{", typeid(ConfigFileError), ": [json.exception.parse_error"},
      {"gods", "[[]]", typeid(ConfigFormatError), ", record 1: expected an object, found array"},
      {"event", "[" + Row("event") + "," + Row("event") + "]", typeid(DuplicateKeyError),
       ", record 2 (赏钱): record 1"},
      {"skills", "[" + Row("skills") + "," + Row("skills") + "]", typeid(DuplicateKeyError), ", record 2 (直拳#2)"},
      edited("event", R"("赏钱")", "5", ", record 1 (5), field key: expected a string, found number"),
      edited("event", R"("10")", "10", ", record 1 (赏钱), field commands[0].argvs[0]: expected a string"),
      edited("event", R"(["10"])", "null", ", record 1 (赏钱), field commands[0].argvs: expected an array"),
      edited("gods", "5", R"("5")", ", record 1 (财神), field time: expected a number"),
      edited("card", "true", "1", ", record 1 (符), field canUse: expected true or false"),
      edited("triggerevent", "CommandStory", "commandStory", ", record 1 (1), field CommandStory: missing"),
      edited("configvalues", "default_point", "defaultPoint", ", record 1, field default_point: missing"),
      // Numbers that count out a loop or a list.
      edited("selectrole", R"("initSkillBagSize":1)", R"("initSkillBagSize":-2147483648)",
             ", record 1 (侠客), field initSkillBagSize: expected 0 to 1000, found -2147483648"),
      edited("skills", R"("targetCnt":1)", R"("targetCnt":101)",
             ", record 1 (直拳), field targetCnt: expected 0 to 100, found 101"),
      edited("card", R"("maxCount":1)", R"("maxCount":2147483647)",
             ", record 1 (符), field maxCount: expected 0 to 1000, found 2147483647"),
      edited("mapenemy", R"("moveMax":"2")", R"("moveMax":"1000000")",
             ", record 1 (山贼), field moveLogic.moveMax: expected 0 to 100, found 1000000"),
      edited("bonuscollection", R"({"type":"金钱","argvs":["5"]})", R"({"type":"扩展丹田","argvs":["2147483647"]})",
             ", record 1 (金), field container[0].bonus.argvs[0]: expected 0 to 100, found 2147483647"),
      edited(
          "inherititem", R"("container":[])",
          R"("container":[{"bonus":{"type":"获得技能","argvs":["直拳","1","1000"]},"cnt":1,"weight":"1","condition":[]}])",
          ", record 1 (家传), field container[0].bonus.argvs[2]: expected -1 to 100, found 1000"),
      edited("shop", R"(["指定","直拳"])", R"(["类型","拳脚","1","","-2"])",
             ", record 1 (杂货), field goodsList[0].argvs[4]: expected -1 to 100, found -2"),
      // Commands that make, roll or raise a thing again and again, in events, stories and rewards.
      edited("event", R"({"type":"获得金钱","argvs":["10"]})",
             R"({"type":"牌组加入卡片","argvs":["遁","100000","False"]})",
             ", record 1 (赏钱), field commands[0].argvs[1]: expected 0 to 100, found 100000"),
      edited("story", R"({"role":"侠客","content":"走"})",
             R"({"role":"*属性检定剧情","content":"身法,2147483647,9,甲,乙"})",
             ", record 1 (开场), field content[0].content: expected 0 to 100, found 2147483647"),
      edited("bonuscollection", R"({"type":"金钱","argvs":["5"]})",
             R"({"type":"执行指令","argvs":["获得技能附带词条","直拳","1","-7"]})",
             ", record 1 (金), field container[0].bonus.argvs[3]: expected -1 to 100, found -7"),
      // Levels that no save would keep.
      edited("event", R"({"type":"获得金钱","argvs":["10"]})", R"({"type":"随机地点级别变化","argvs":["2147483647"]})",
             ", record 1 (赏钱), field commands[0].argvs[0]: expected -1000 to 1000, found 2147483647"),
      edited("story", R"({"role":"侠客","content":"走"})", R"({"role":"*生成地图敌人","content":"山贼,-1001"})",
             ", record 1 (开场), field content[0].content: expected -1000 to 1000, found -1001"),
      edited("talent", R"({"Key":"防御","Value":"5"})", R"({"Key":"多重释放","Value":"1000"})",
             ", record 1 (铁骨), field talenttriggers[0].Value: expected 0 to 100, found 1000"),
      // A shape larger than any skill board, though its words are only read when it is used.
      edited("xinfa", R"("content":"1,1")", R"("content":"1,1\n1\n1\n1\n1\n1\n1\n1\n1\n1")",
             ", record 1 (吐纳), field shape.content: expected at most 9 rows, found 10"),
      edited("skills", R"("content":"not parsed yet")", R"("content":"not,parsed,yet,not,parsed,yet,not,parsed,yet,!")",
             ", record 1 (直拳), field shape.content: expected at most 9 cells in a row, found 10"),
  };
  // Taken before any damage, to compare with after each failed load.
  const cfg::Tables* sound = &Load();
  for (const Damage& damage : damages) {
    // Undoes the damage of the case before, so that one file at most is broken in each round.
    ServeSoundFiles();
    Serve(damage.table, damage.text);
    try {
      Load();
      ADD_FAILURE() << "loaded in spite of" << damage.report;
    } catch (const ConfigError& error) {
      // Compares the exact type, which catching by the base class alone would not tell apart.
      EXPECT_TRUE(typeid(error) == damage.error) << error.what();
      // Just the beginning is fixed, because the JSON library and some reports go on with further
      // words.
      EXPECT_THAT(error.what(), StartsWith("kalvor_tb" + damage.table + ".json" + damage.report));
    }
    // The address is unchanged, so a failed load has left the former tables in place instead of a
    // half-filled set.
    EXPECT_EQ(&ConfigTables::Tables(), sound);
  }
}

TEST_F(TablesTest, LoadsOnceUnlessForcedAndKeepsFormerRecordsAlive) {
  EXPECT_THROW(ConfigTables::Tables(), std::logic_error);
  ConfigTables::Init(false);
  const cfg::Event& former = ConfigTables::Tables().TbEvent.Get("赏钱");

  Serve("event", "[]");
  ConfigTables::Init(false);
  // Without force the emptied file is not read, and even the address of the record stays the same.
  EXPECT_EQ(ConfigTables::Tables().TbEvent.GetOrDefault("赏钱"), &former);
  ConfigTables::Init(true);
  EXPECT_EQ(ConfigTables::Tables().TbEvent.GetOrDefault("赏钱"), nullptr);
  // The record is gone from the new tables, yet the old reference can still be read. Code that
  // holds a record across a reload depends on this.
  EXPECT_EQ(former.Commands.at(0).Type, "获得金钱");

  // `former` is not touched after this point, as the promise above is tested for a reload and not
  // for a reset.
  ResetProcessState();
  EXPECT_FALSE(ConfigTables::IsLoaded());
}

TEST_F(TablesTest, PrintsRecordsWithoutTheirReferences) {
  const cfg::Tables& tables = Load();
  EXPECT_EQ(ToString(tables.TbConfigValues[5]), "{ DefaultPoint:5,DefaultMoney:100,}");
  EXPECT_EQ(ToString(tables.TbBuff["中毒"]),
            "{ Key:中毒,Name:,Desc:,Type:DEBUFF,ExecuteTiming:[RoundEnd,RoundStart, Attack,256],FadeWay:Minus,}");
  EXPECT_EQ(ToString(tables.TbXinfa["吐纳"].UnlockEffects[0]),
            "{ Conditions:[{ Type:金,Argvs:[2],}],Type:防御,Argvs:0.1,}");
  // References are printed by their keys, so an unset event shows as nothing and the story as 开场.
  EXPECT_EQ(ToString(tables.TbTriggerEvent[1]),
            "{ Id:1,Name:,Type:GameStart,Repeat:False,Condition:[],CommandEvent:,CommandStory:开场,}");
  EXPECT_EQ(ToString(tables.TbItem["铁剑"].Equiptriggers[0]), "{ Key:防御,Value:1,}");
  EXPECT_EQ(ToString(BlockType::Locked), "Locked");
  // A value without a member name is printed as its number, like the 256 in the timings above.
  EXPECT_EQ(ToString(TriggerType{}), "0");
  EXPECT_EQ(cfg::Role::GetTypeId(), 1384715329);
}

TEST(TestTablesTest, FillsInDefaultsAndResolves) {
  TestTables rows;
  // The talent is named here before its row exists. That works because references are resolved in
  // Install, after all rows are in.
  rows.Hero("侠客").InitTalents = {"铁骨"};
  rows.Talent("铁骨").Talenttriggers = {{"防御", "5"}};
  rows.Skill("直拳").BaseMingzhong = 0;
  // Asks for the same row again. Were it a new one, the value set on the line before would be lost
  // and the check of BaseMingzhong below could not rely on it.
  rows.Skill("直拳").CostMp = 7;
  rows.Row<cfg::Location>(4).PassEventPool = {"赏钱"};
  rows.Add(cfg::Event{.Key = "赏钱", .Commands = {{"获得金钱", {"10"}}}});
  const cfg::Tables& tables = rows.Install();

  EXPECT_EQ(tables.TbRole["侠客"].InitTalents_Ref.at(0)->Name, "铁骨");
  EXPECT_EQ(tables.TbLocation[4].PassEventPool_Ref.at(0)->Commands.at(0).Argvs.at(0), "10");
  EXPECT_EQ(tables.TbSkills.Get("直拳", 1)->BaseMingzhong, 0);
  EXPECT_EQ(tables.TbSkills.Get("直拳", 1)->Shape.GetValidBlockCount(), 1);
  // This test has no fixture to clear the installed tables for the tests that follow.
  ResetProcessState();
}

// Passes if building the game's own tables raises no exception, so it covers the real data and not
// a sample.
TEST(GameTablesTest, Load) { EXPECT_NO_THROW(TestTables::OfTheGame()); }

}  // namespace
}  // namespace kalvor
