/*
 * Checks how many random triggers a generated skill gets, which values they carry, and how faulty
 * table rows are reported. The tests shape the 防御 row through Kind, start a run and generate
 * through Make. A fixed rate or forced draws make the random results exact.
 */
#include "rules/trigger_generate_logic.hpp"

#include "rules_fixture.hpp"

namespace kalvor {
namespace {

using namespace TriggerGenerateLogic;

class Affixes : public RulesTest {
 protected:
  cfg::RoleTrigger& Kind() { return tables.Row<cfg::RoleTrigger>("防御"); }
  SkillInstancePtr Make(int count, int rate = kRandom) {
    return GenerateSkillInstance(hero, ConfigTables::Tables().TbSkills.Get("直拳", 2), count, rate);
  }
};

TEST_F(Affixes, ScaleWithStarRarityAndSize) {
  tables.Skill("直拳", 2).Rare = 3;
  tables.Skill("直拳", 2).Shape = BlockShape("金,金\n木,木");
  Kind().ParamLength = 4;
  // Four entries to match ParamLength. 金|金 gives 金 whichever is drawn, and 很多 holds no range, so
  // the last parameter stays empty.
  Kind().RandomRange = {{"int", "约[1.5,2]或[10,20]"}, {"float", "[1.5,8]"}, {"string", "金|金"}, {"int", "很多"}};
  // kNever keeps this kind out, so both triggers are 防御.
  tables.Add(cfg::RoleTrigger{.Key = "禁用", .Randomcondition = kNever});
  StartRun();
  const SkillInstancePtr skill = Make(2, 50);
  EXPECT_THAT(skill->Triggers.Get("防御"), ElementsAre(Trigger("防御", "27,11.0,金,"), Trigger("防御", "27,11.0,金,")));
}

TEST_F(Affixes, ComeInNumbersThatLuckDecides) {
  tables.Talent("多才多艺");
  StartRun();
  // With 10 Fuyuan the three thresholds are 65.9, 33.8 and 5.05 percent.
  const std::pair<std::vector<double>, int> cases[] = {
      {{0.66}, 0}, {{0.65, 0.34}, 1}, {{0.65, 0.33, 0.051}, 2}, {{0.65, 0.33, 0.05}, 3}};
  for (const auto& [draws, count] : cases) {
    // Each draw must pass its threshold before the next one counts: 0.65 passes 65.9 percent, 0.34
    // misses 33.8, which makes one trigger.
    ToolsShared::Generator().Force(draws);
    EXPECT_EQ(GetTriggerCount(hero), count);
  }
  hero->AddTalent("多才多艺");
  ToolsShared::Generator().Force({0.99});
  EXPECT_EQ(GetTriggerCount(hero), 1);
}

TEST_F(Affixes, ReportFaultyKinds) {
  const ExpectLoggedError expected{"生成词条防御随机参数和词条参数长度不匹配", "生成词条失败",
                                   "GenerateSkillInstance技能为空"};
  Kind().ParamLength = 2;
  StartRun();
  EXPECT_EQ(Make(1)->GetTriggerCount(), 0);
  EXPECT_TRUE(log.Contains("技能：直拳生成词条防御随机参数和词条参数长度不匹配"));

  Kind().RandomRange.push_back({"bool", ""});
  tables.Install();
  EXPECT_THROW(Make(1), std::runtime_error);
  EXPECT_TRUE(log.Contains("技能：直拳生成词条失败"));
  EXPECT_EQ(GenerateSkillInstance(hero, nullptr), nullptr);
}

}  // namespace
}  // namespace kalvor
