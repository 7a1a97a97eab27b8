/*
 * Drives the two development scenes for trying out battles, and the set-up object behind the
 * launcher. The scene tests click as a user would, then step the clock until the battle reaches
 * the state they want to look at. The others work without a scene: they make a fighter from its
 * description, ask which part of a set-up is lacking, and pass settings through the preferences.
 * Those share one preference entry, which is written either by the object or directly by the test.
 */
#include "app/development_scenes.hpp"
#include "app/wiring.hpp"
#include "battle/battle_manager.hpp"
#include "battle/battle_role.hpp"
#include "config/tables.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/preferences.hpp"
#include "rules/game_windows.hpp"
#include "support/screen/screen.hpp"
#include "support/small_run.hpp"
#include "ui/battle/battle_window.hpp"
#include "ui/battle/dantian_ui.hpp"
#include "ui/battle_tools/battle_launcher.hpp"
#include "ui/battle_tools/debug_battle_panel.hpp"
#include "ui/battle_tools/debug_battle_role_item.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BattleToolsTest : public ScreenTest {
 protected:
  // The windows are installed first, since the scene may open them as it starts. The name has to
  // be a known one, as the result of the search is dereferenced unchecked.
  void OpenScene(std::string_view name) {
    InstallWindows();
    StartDevelopmentScene(*FindDevelopmentScene(name));
    StepFrames();
  }

  // At level 10.
  void LoadRole(const std::string& side, std::string_view key) {
    // Typing adds to what the field holds: a 1 followed by this 0 makes 10.
    Click(side + "/levelField");
    Type("0");
    Click(side + "/roleDropdown");
    ClickText(key);
    Click(side + "/loadButton");
  }
};

TEST_F(BattleToolsTest, TheDebugBattleGoesStepByStepAndCanBeFoughtAgain) {
  OpenScene("DebugBattle");
  {
    // Each click is answered by one error: there is no role to start with, and no earlier battle
    // to load. The inner block ends the expectation before the roles are loaded.
    const ExpectLoggedError refused{"Load a role", R"(holds no "LastBattle_Team")"};
    Click("startButton");
    Click("loadLastBattleButton");
  }

  LoadRole("leftA", "毒道人");
  LoadRole("rightA", "江湖刀客");
  auto& left = *Find("leftA").GetComponent<DebugBattleRoleItem>();
  EXPECT_EQ(left.Player()->Level, 10);
  // Buffs need a fighter in a running battle; the same call succeeds once the battle has started.
  EXPECT_THROW(left.AddBuff("中毒", 3), std::logic_error);
  left.AddSkill("长拳", 2);
  EXPECT_THAT(Find("leftA/equippedSkills").Text(), testing::EndsWith(" 长拳2 "));

  // Stepping has to be on before the start, so that the battle is held ahead of the first skill.
  Click("stepToggle");
  Click("startButton");
  Step(10);
  EXPECT_FALSE(ShowsText("使用技能:"));
  left.AddBuff("中毒", 3);
  EXPECT_THAT(Find("leftA/buffs").Text(), HasSubstr("中毒3 "));
  Click("nextStepButton");
  Step(10);
  // Ten seconds went by after the click, yet exactly one skill was used: a click releases one
  // step, however long the clock runs on.
  EXPECT_EQ(std::ranges::count_if(Texts(), [](auto& text) { return text.starts_with("使用技能:"); }), 1);
  for (int step = 0; step < 6; ++step) {
    Click("nextStepButton");
    Step(1);
  }
  Screenshot("DebugBattle");

  // The held battle gives way to the new one.
  const BattleRolePtr before = left.Fighter();
  // With stepping switched off again, the reloaded battle can run to its end without further
  // clicks.
  Click("stepToggle");
  Click("loadLastBattleButton");
  EXPECT_NE(left.Fighter(), before);
  EXPECT_EQ(left.Player()->Level, 10);
  const auto battle = DebugBattlePanel::LatestBattle();
  StepUntil([&] { return battle->CurrentPhase() == BattleLoop::BattlePhase::FinishBattle; }, 300);
  EXPECT_TRUE(ShowsText("死亡"));
  EXPECT_TRUE(ShowsText("受到伤害:-"));
}

TEST_F(BattleToolsTest, TheLauncherFightsListsAndBattleRecords) {
  OpenScene("BattleLauncher");
  Screenshot("BattleLauncher");
  Click("left/loadExcelData");
  // The expected value is read from the table, so the test holds when the role's numbers are
  // changed.
  const int strength = ConfigTables::Tables().TbRole.Get("陆青禾").BaseBili;
  EXPECT_THAT(Find("left/details").Text(), HasSubstr(Format("臂力{0} ", strength)));

  Click("fightLists");
  EXPECT_EQ(Find("enemyPos1/nameText").Text(), "野狼");
  Step(4);
  // Decides the battle for side 1 instead of waiting for the blows. The reward must still be
  // confirmed before the window closes.
  GameWindows::Win(1);
  StepUntil([&] { return ShowsText("获得经验"); });
  Step(0.5);
  ClickText("确认");
  StepUntil([] { return !IsOpen<BattleUI>(); });

  Click("heroBoard");
  EXPECT_TRUE(Shows("skillContainer"));
  const auto lists = BattleTestScriptObject::FromAsset(BattleLauncher::kAsset);
  // Starts the same lists without the launcher's button; the hero's board must give way to the
  // battle all the same.
  BattleTest{lists.LeftList, lists.RightList}.StartBattle();
  EXPECT_TRUE(IsOpen<BattleUI>() && IsOpen<DantianUI>() && !Shows("skillContainer"));
  UIManager::Instance().CloseAllWindows();

  Click("right/battleTab");
  // Stores the choice of a battle record, overwrites it with the asset's lists, and then recalls
  // it.
  Click("storeSettings");
  Click("readAsset");
  EXPECT_TRUE(Shows("right/fighters"));
  Click("recallSettings");
  Click("useZhujue");
  Click("launch");
  EXPECT_EQ(Find("playerPos2/nameText").Text(), GameRuntimeData::kDefaultHero);
  // The wolf stands at position 0 here and at position 1 when the lists are fought, which shows
  // that the recalled record was launched.
  EXPECT_EQ(Find("enemyPos0/nameText").Text(), "野狼");
}

TEST_F(BattleToolsTest, ABattleAskedForWhileAnotherIsFoughtWaitsForItsEnd) {
  const auto winAndLeave = [this] {
    GameWindows::Win(1);
    StepUntil([&] { return ShowsText("获得经验"); });
    Step(0.5);
    ClickText("确认");
    StepUntil([] { return !IsOpen<BattleUI>(); });
    // The closing of one battle and the opening of the next need not fall in the same frame.
    StepFrames(2);
  };
  OpenScene("BattleLauncher");
  TouchDown("launch");
  Click("fightLists");
  ASSERT_TRUE(IsOpen<BattleUI>());
  TouchUp();  // Over the battle, which took the finger from the launch button: nothing is launched.
  const auto lists = BattleTestScriptObject::FromAsset(BattleLauncher::kAsset);
  // This request comes during a fight and has to wait. Eight seconds later the first battle is
  // still on screen, and only its end brings the second.
  BattleTest{lists.LeftList, lists.RightList}.StartBattle();
  Step(8);
  EXPECT_EQ(Find("enemyPos1/nameText").Text(), "野狼");
  winAndLeave();
  EXPECT_TRUE(IsOpen<BattleUI>()) << "the battle asked for meanwhile comes next";
  Step(2);
  Screenshot("BattleLauncher-next-battle");
  winAndLeave();
  EXPECT_FALSE(IsOpen<BattleUI>()) << "the finger lifted over the battle launched one more";
}

using TestBattleTest = SmallRunTest;

TEST_F(TestBattleTest, AFighterIsMadeAsDescribed) {
  StartRun();
  const RoleConfigTemp config{.Name = kEnemy,
                              .BaseAttributes = {{RoleProperty::Bili, 77}},
                              .EquippedSkills = {{"铁剑", 1}, {"直拳", 2}},
                              .EquippedXinfa = "基础心法",
                              .Triggers = {{"最大生命值加成", "40"}, {"最大内力值加成", "5"}}};
  const MapPlayerPtr role = config.ToMapPlayer();
  EXPECT_EQ(role->GetBaseAttribute(RoleProperty::Bili), 77);
  ASSERT_EQ(role->EquippedSkills.size(), 2);
  // Both skills are equipped, but only "直拳", the second, is among the active ones.
  EXPECT_THAT(role->EquippedActiveSkills, ElementsAre(role->EquippedSkills[1]));
  EXPECT_EQ(role->Health, role->MaxHealth());
  // Health starts at a maximum that includes its bonus of 40. Inner force does not: the bonus
  // raises the maximum by 5, and the fighter begins those 5 short.
  EXPECT_EQ(role->Mp, role->MaxMp() - 5);
}

TEST_F(TestBattleTest, TheFirstGapOfTheSetUpIsNamed) {
  const ExpectLoggedError expected{"队伍1为空"};
  BattleTestScriptObject battle;
  battle.StartBattle();
  EXPECT_THAT(log.Errors(), ElementsAre("队伍1为空"));
  // Drops the error just checked. CheckTeam returns its answer as text, so the steps below add
  // nothing to expect.
  log.Clear();
  battle.UseZhujue = true;
  EXPECT_EQ(battle.CheckTeam(), "队伍2为空");
  // Side 1 is reported again although UseZhujue is still set: the hero stands in for a missing
  // list, not for a missing battle key.
  battle.IsTeam1List = battle.IsTeam2List = false;
  EXPECT_EQ(battle.CheckTeam(), "战斗1为空");
  battle.LeftKey = "擂台";
  EXPECT_EQ(battle.CheckTeam(), "战斗2为空");
}

TEST_F(TestBattleTest, SettingsComeBackWithoutTheLevels) {
  const auto stored = BattleTestScriptObject::FromAsset(BattleLauncher::kAsset);
  BattleTestScriptObject battle;
  // SaveData reads the preferences into the object, and LoadData writes the object to them,
  // contrary to what the names suggest. With nothing stored yet, the defaults come out.
  battle.SaveData();
  EXPECT_EQ(battle, BattleConfigData());

  stored.LoadData();
  EXPECT_THAT(Preferences::GetString("DabugBattleData_1"),
              testing::StartsWith(R"({"IsTeam1List":true,"IsTeam2List":true,"LeftList":[{"Name":)"));
  battle.SaveData();
  EXPECT_EQ(battle, stored);
  EXPECT_EQ(battle.LeftLv, 0);
}

// Settings remembered by an older build, or spoilt by hand, still come back: what cannot be read takes its default.
TEST_F(TestBattleTest, SettingsThatCannotBeReadTakeTheirDefaults) {
  struct Case {
    std::string stored;
    BattleConfigData recalled;
  };
  // A bandit with one attribute and one skill: a real, a flag or an unknown attribute makes his list unreadable.
  const auto bandit = [](std::string attribute, std::string value, std::string star) {
    // Maps are stored as two parallel arrays, keys and values. The arguments are pasted in as raw
    // JSON, so a case can pass `true` or `1e300` where a whole number belongs.
    return R"([{"Name":"土匪","BaseAttributes":{"keys":[)" + attribute + R"(],"values":[)" + value +
           R"(]},"EquippedSkills":{"keys":["长拳"],"values":[)" + star +
           R"(]},"EquippedXinfa":"","Triggers":{"keys":[],"values":[]}}])";
  };
  const auto lists = [](const std::string& left, const std::string& right) {
    // LeftKey is present every time, to show that an unreadable list does not take its neighbours
    // with it.
    return R"({"LeftList":)" + left + R"(,"RightList":)" + right + R"(,"LeftKey":"擂台"})";
  };
  const RoleConfigTemp readable{
      .Name = "土匪", .BaseAttributes = {{RoleProperty::Bili, 30}}, .EquippedSkills = {{"长拳", 2}}};
  // Differs from the defaults, so that the cases can tell a field reset to its default from an
  // object left alone. Text that is no JSON object, such as an array or a broken-off line, leaves
  // the object alone; an empty object resets it.
  const BattleConfigData before{.IsTeam1List = false, .LeftKey = "旧"};
  // The number 4294967298 is 2^32 + 2: cut to 32 bits it would pass for star 2, so it must be
  // refused rather than wrapped.
  const Case cases[] = {
      {lists(bandit("1", "30", "2"), bandit("5", "1e300", "2")), {.LeftList = {readable}, .LeftKey = "擂台"}},
      {lists(bandit("1", "true", "2"), bandit("1", "30", "2.5")), {.LeftKey = "擂台"}},
      {lists(bandit("99", "30", "2"), bandit("1", "30", "4294967298")), {.LeftKey = "擂台"}},
      {R"({"IsTeam2List":false,"RightKey":"擂台"})", {.IsTeam2List = false, .RightKey = "擂台"}},
      {R"({"IsTeam1List":"no","IsTeam2List":false,"LeftList":{},"LeftKey":7,"RightList":null,"RightKey":"擂台"})",
       {.IsTeam2List = false, .RightKey = "擂台"}},
      {R"({"LeftList":[{"Name":"土匪"}],"RightList":[3],"LeftKey":"擂台"})", {.LeftKey = "擂台"}},
      {R"({})", {}},
      {R"([{"LeftKey":"擂台"}])", before},
      {R"({"LeftKey":)", before},
  };
  for (const auto& [stored, recalled] : cases) {
    Preferences::SetString("DabugBattleData_1", stored);
    BattleTestScriptObject battle;
    // Assigns the stored part alone; the level is outside it and must still be 3 after the
    // reading.
    static_cast<BattleConfigData&>(battle) = before;
    battle.LeftLv = 3;
    battle.SaveData();
    EXPECT_EQ(static_cast<const BattleConfigData&>(battle), recalled) << stored;
    EXPECT_EQ(battle.LeftLv, 3) << stored;
  }
}

}  // namespace
}  // namespace kalvor
