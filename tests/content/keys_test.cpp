/*
 * Runs the content walk on the game's tables and judges its report from three sides. The tables as
 * loaded must give no problem, a set of planted faults must each be reported at the right place,
 * and the names that the walk never met must equal a list kept in the documentation. The fixture
 * registers the game logic and loads the tables first, because the walk depends on both.
 */
#include <gmock/gmock.h>

#include "commands/game_logic.hpp"
#include "content/content_walk.hpp"
#include "interpreter/command_manager.hpp"
#include "interpreter/condition_manager.hpp"
#include "support/doc_tables.hpp"
#include "support/fresh_process.hpp"
#include "support/test_tables.hpp"

namespace kalvor {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ContentKeys : public FreshProcessTest {
 protected:
  ContentKeys() {
    InstallGameLogic();
    ConfigTables::Init(false);
  }
};

TEST_F(ContentKeys, NoneDangles) {
  // Adds one failure per problem, so a single run lists them all. The report is a temporary, but
  // the loop binds to its member and so keeps it alive to the end.
  for (const std::string& problem : FollowEveryKey().problems) ADD_FAILURE() << problem;
}

// Plants faults of different kinds in the game's tables. They have to be installed before the
// walk, which reads the current tables and not this object.
TEST_F(ContentKeys, AFaultIsReportedWithItsFileRecordAndField) {
  TestTables tables = TestTables::OfTheGame();
  tables.Add(cfg::Event{.Key = "坏事",
                        .Commands = {{"天降横财", {}},
                                     {"获得天赋", {"铁头"}},
                                     {"改变金钱", {"很多"}},
                                     {"选择事件", {"去哪", "东", "无事", "西"}},
                                     {"获得技能", {"长拳", "3"}},
                                     {"传送", {"2", "2"}},
                                     {"三选一奖励", {"宝藏", "1", "0"}}}});
  tables.Add(cfg::Story{.Key = "坏话", .Content = {{"旁白", "从前"}, {"*触发剧情", "后来"}}});
  tables.Add(cfg::Achievement{.Key = "坏名", .Type = AchievementType::Xun, .Condition = {{"当前旬", {"3", ">"}}}});
  tables.Skill("长拳").EffectTrigger = {{"命中附带状态", "瞌睡,1"}, {"角色词条", "属性转换#臂力"}};
  tables.Row<cfg::RoleTrigger>("防御").Desc = "防御+{1}";
  // A row that has 永远为假 among its conditions is excused from the trial of its ranges; with the
  // conditions cleared, the mismatch in 命中 comes to light.
  tables.Row<cfg::RoleTrigger>("命中").Randomcondition.clear();
  tables.Row<cfg::Location>(5).PassEventPool = {"迷路"};
  tables.Install();

  const std::vector<std::string> problems = FollowEveryKey().problems;
  // Each row holds parts of one message: file, record, field and problem.
  const std::string_view expected[][4] = {
      {"kalvor_tbevent.json", "坏事", "commands[0]", "no command 天降横财"},
      {"kalvor_tbevent.json", "坏事", "commands[1]", "no talent 铁头"},
      {"kalvor_tbevent.json", "坏事", "commands[2]", "is no int"},
      {"kalvor_tbevent.json", "坏事", "commands[3]", "选择事件 takes"},
      {"kalvor_tbevent.json", "坏事", "commands[4]", "no skill 长拳#3"},
      {"kalvor_tbevent.json", "坏事", "commands[5]", "not on the road"},
      {"kalvor_tbevent.json", "坏事", "commands[6]", "no bonus for 宝藏"},
      {"kalvor_tbstory.json", "坏话", "content[1]", "no story 后来"},
      {"kalvor_tbachievement.json", "坏名", "condition[0]", "is no op"},
      {"kalvor_tbskills.json", "长拳", "effectTrigger[0]", "no buff 瞌睡"},
      {"kalvor_tbskills.json", "长拳", "effectTrigger[1]", "属性转换 takes"},
      {"kalvor_tbroletrigger.json", "防御", "desc", "cannot fill"},
      {"kalvor_tbroletrigger.json", "命中", "randomRange", "命中 takes"},
      {"kalvor_tblocation.json", "5", "passEventPool", "迷路"},
  };
  for (const auto& [file, record, field, problem] : expected) {
    // All four parts have to occur in the same message, so a right problem at a wrong place
    // doesn't count. Further problems in the report do no harm.
    EXPECT_THAT(problems,
                testing::Contains(AllOf(HasSubstr(file), HasSubstr(record), HasSubstr(field), HasSubstr(problem))));
  }
}

// Works in both directions: a name that falls out of use has to be listed, and a listed name that
// comes into use has to be struck off.
TEST_F(ContentKeys, WhatIsNotUsedIsListedInTheDocumentation) {
  const cfg::Tables& tables = ConfigTables::Tables();
  ContentReport report = FollowEveryKey();
  std::set<std::string> unused;
  // `nameOf` may be a function object or a pointer to a member; std::invoke takes either. Looking
  // up a kind that was never met creates an empty set, so all its names count as unused, and that
  // is why the report isn't const.
  const auto note = [&](const std::string& kind, const auto& things, auto nameOf) {
    for (const auto& thing : things) {
      const std::string& name = std::invoke(nameOf, thing);
      if (!report.used[kind].contains(name)) unused.insert(name);
    }
  };
  note("command", CommandManager::Instance().Names(), std::identity());
  note("condition", ConditionManager::Instance().Names(), std::identity());
  note("role trigger", RoleTriggerSignatures(), &Signatures::value_type::first);
  note("skill trigger", SkillTriggerSignatures(), &Signatures::value_type::first);
  DocTables effects = ReadDocTables("battle-effects.md");
  note("talent", effects["Talents"], &DocRow::name);
  note("buff", effects["Buffs"], &DocRow::name);
  // Talents are noted from the documentation and from the table; a name found unused in both
  // enters the set once.
  note("talent", tables.TbTalent.DataList(), &cfg::Talent::Key);
  note("event", tables.TbEvent.DataList(), &cfg::Event::Key);
  note("story", tables.TbStory.DataList(), &cfg::Story::Key);
  note("enemy", tables.TbMapEnemy.DataList(), &cfg::MapEnemy::Key);
  note("bonus", tables.TbBonusCollection.DataList(), &cfg::BonusCollection::Key);

  std::set<std::string> listed;
  DocTables page = ReadDocTables("content.md");
  for (const DocRow& row : page["Left unused"]) {
    // One row of the page can name several things, parted by spaces.
    for (const std::string& name : Split(row.name, ' ')) listed.insert(name);
  }
  // Both sides come from sorted sets, so the order and repeats on the page don't matter.
  EXPECT_EQ(Join(unused, " "), Join(listed, " "));
}

}  // namespace
}  // namespace kalvor
