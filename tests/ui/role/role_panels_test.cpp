/*
 * Checks the character sheet, the star merging and the status widgets against a hero whose skills,
 * talents and values change while they are open. Tests give or equip skills first, open the sheet,
 * then act with mouse and clicks as a player would, and compare the texts shown with the hero's
 * own data. Some changes are announced to the views and some are not, and the sheet has to show
 * both.
 */
#include "battle/battle_role.hpp"
#include "data/global_save_data.hpp"
#include "data/instances.hpp"
#include "data/map_player_factory.hpp"
#include "rules/game_windows.hpp"
#include "rules/map_player_logic.hpp"
#include "support/screen/board_screen.hpp"
#include "ui/battle/hint_box.hpp"
#include "ui/choices/skill_level_up_panel.hpp"
#include "ui/role/role_info_widget.hpp"

namespace kalvor {
namespace {

using testing::HasSubstr;

// A bare window for the tests, since the status widgets need one to be created in.
struct Hud : UIWindow {
  static constexpr std::string_view kTypeName = "Hud";

  RoleInfoWidget& AddWidget(double x) {
    auto* widget = CreateWidgetByType<RoleInfoWidget>(Object());
    widget->Object().SetPosition({x, 40});
    return *widget;
  }
};

using RolePanelsTest = BoardScreenTest;

TEST_F(RolePanelsTest, TheOpenSheetFollowsWhatTheRoadGivesAndTakes) {
  const auto palm = Equip("迅掌");
  OpenSheet();
  const auto blade = Give("单刀斩法");
  // The hero loses an equipped skill and gains another while the sheet is open. The drag then
  // works only if the list and the board have both caught up.
  hero->RemoveSkill(palm);
  StepFrames();
  Drag(Card(0), Cell(1, 2));
  // The card was dropped on cell 1,2 and covers the cells on both sides of it as well, so the drop
  // cell is the middle of its shape.
  EXPECT_EQ(CellsOf(blade), "1,1 1,2 1,3");
}

TEST_F(RolePanelsTest, TheFirstBattleIsIntroducedAndStartsOnlyWithASkillOnTheBoard) {
  for (const char* key : {"单刀斩法", "青蛇掌", "迅掌"}) Give(key);
  const MapPlayerPtr enemy = MapPlayerFactory::CreateMapPlayer("土匪", {}, MapPlayer::Type::Other, 1);
  enemy->AddSkill("长拳", 1);
  Task<> start = GameWindows::WaitForClickStartBattle(hero, {enemy});
  // The introduction has four lines, and a click on the cover passes each. Only then is the key
  // FirstBattle checked.
  for (int line = 0; line < 4; ++line) Click("cover");
  EXPECT_TRUE(GlobalSaveData::Instance().KeyValues.Contains("FirstBattle"));
  EXPECT_FALSE(Shows("backButton"));
  Step(1.1);
  Screenshot("PlayerPanel-first-battle");

  Click("enemySkillInfoButton");
  EXPECT_TRUE(ShowsText("长拳"));
  ClickText("确认");
  Click("startButton");
  EXPECT_TRUE(ShowsText("请装备上技能再进入战斗！"));
  ClickText("确认");
  // A refused start must leave the sheet waiting, so that the player can still equip something.
  EXPECT_TRUE(start.IsPending());

  // One skill on the board is all that was missing: the same button now ends the wait and closes
  // the sheet.
  Drag(Card(0), Cell(1, 2));
  Click("startButton");
  EXPECT_FALSE(start.IsPending());
  EXPECT_FALSE(IsOpen<PlayerPanel>());
}

TEST_F(RolePanelsTest, AFoeWithoutSkillsIsSaidToHaveNone) {
  GlobalSaveData::Instance().AddKeyValues("FirstBattle", 1);
  // Without a skill on the board, the start at the end of this test would be refused.
  Equip("迅掌");
  const MapPlayerPtr enemy = MapPlayerFactory::CreateMapPlayer("土匪", {}, MapPlayer::Type::Other, 1);
  Task<> start = GameWindows::WaitForClickStartBattle(hero, {enemy});
  StepFrames();
  Click("enemySkillInfoButton");
  Screenshot("PlayerPanel-foe-without-skills");
  EXPECT_TRUE(ShowsText(enemy->PlayerName + "没有任何招式。"));
  ClickText("确认");
  Click("startButton");
  EXPECT_FALSE(start.IsPending());
}

TEST_F(RolePanelsTest, TheSheetExplainsTheRoleAndFollowsItsChanges) {
  bool closed = false;
  PlayerPanel& panel = OpenSheet();
  panel.SetCloseCallback([&] { closed = true; });
  Task<> wait = panel.WaitForClose();

  MoveMouse(FindText("臂力:"));
  // Moves straight from one attribute to the next: the hint has to follow the mouse and not keep
  // the first text.
  MoveMouse(FindText("身法:"));
  EXPECT_THAT(Hint(), testing::StartsWith("身法\n------------------\n"));
  MoveMouse("head");
  // The head has neither title nor text here, so only the rule between them is left.
  EXPECT_EQ(Hint(), "\n------------------\n");
  Click("lockDescButton");
  EXPECT_EQ(Hint(), "");

  hero->AddTalent("同舟共济");
  hero->Health = 7;
  // Health is set directly, which tells nobody. After the announcement the bar is read without a
  // frame in between, so it is the announcement that has to bring it up to date.
  MapPlayerLogic::AnnounceChange(hero);
  EXPECT_EQ(Find("hpBar").Text(), Format("7/{0}", hero->MaxHealth()));
  ClickText("同舟共济");
  EXPECT_EQ(Find("dialogText").Text(), tables.Talent("同舟共济").Desc);
  ClickText("确认");
  Click("configButton");
  EXPECT_EQ(Find("xinfaText").Text(), InnerArtEffectsText(*hero->EquippedXinfa));

  // Closing has to reach both kinds of listener: the callback and the task that waits.
  Click("backButton");
  EXPECT_TRUE(closed);
  EXPECT_FALSE(wait.IsPending());
}

// Most commands change the role without a word to the views: the open sheet reads him again in every frame.
TEST_F(RolePanelsTest, TheOpenSheetShowsWhatTheRoleHasWhateverChangedIt) {
  OpenSheet();
  // Each row holds a silent change, a way to read the sheet and the text expected. The expected
  // text is a function because it must be worked out after the change: a maximum or a final
  // attribute can depend on it.
  const SilentChange changes[] = {
      {"health", [&] { hero->Health = 7; }, TextOf("hpBar"), [&] { return Format("7/{0}", hero->MaxHealth()); }},
      {"inner force", [&] { hero->Mp = 1; }, TextOf("mpBar"), [&] { return Format("1/{0}", hero->MaxMp()); }},
      {"an attribute", [&] { hero->AdjustAttribute(RoleProperty::Shenfa, 13); },
       [this] { return FindText("身法:").Text(); },
       [&] { return Format("身法:{0}", hero->GetFinalAttribute(RoleProperty::Shenfa)); }},
      {"a recovery", [&] { hero->AddTalent("忧伤摇滚"); }, TextOf("mpRecover"),
       [&] { return Format("内力回复:{0}", hero->MaxMp()); }},
      {"a talent", [&] { hero->AddTalent("同舟共济"); },
       [this] { return ShowsText("同舟共济") ? std::string("shown") : std::string("missing"); },
       [] { return std::string("shown"); }},
  };
  ExpectEachShown(changes);
  Screenshot("PlayerPanel-changed-without-a-word");
  ClickText("同舟共济");
  EXPECT_EQ(Find("dialogText").Text(), tables.Talent("同舟共济").Desc);
  ClickText("确认");
}

TEST_F(RolePanelsTest, ALateSheetFitsEveryScreen) {
  // Opens up the board before anything is equipped, so that there is room for the six skills that
  // follow. Positions are given with Y first.
  for (const auto* block : hero->Dantian.GetAllCanExpandBlocks())
    hero->Dantian.TryExpandDantian({{block->Y, block->X}, nullptr, BlockShape("X")});
  for (const char* key : {"崩山撞", "火龙出水", "青蛇掌", "麦浪", "温玉佩", "迅掌"}) Equip(key);
  Give("锯齿刀");
  Give("单刀斩法2", 3);
  Give("扫堂腿", 2);
  for (const char* key : {"藤甲", "五行轮", "残阳如血", "长蛇阵", "纤夫号子", "武侯真经上", "大椿", "一线天"})
    Give(key);
  for (const char* key : {"同舟共济", "如影随形", "黑旋风之怒", "恃强凌弱"}) hero->AddTalent(key);
  OpenSheet();
  Press(Card(0));
  // The card is held a little off the middle of the cell, and the button stays down, so the
  // picture shows a drag under way.
  MoveMouse(Cell(3, 3).CanvasRect().center() + QPointF(24, 26));
  Step(0.2);
  Screenshot("PlayerPanel");
  Release();
  Step(0.3);
  // At a height of 1080, a width of 1440 gives 4:3 and 2520 gives 21:9. The named parts must lie
  // wholly inside the screen at both.
  for (const auto& [name, width] : {std::pair{"PlayerPanel-4x3", 1440}, {"PlayerPanel-21x9", 2520}}) {
    Resize(width, 1080);
    MoveMouse(Cell(0, 0));
    Screenshot(name);
    for (const char* part : {"skillContainer", "backButton", "board/Cell0_0"})
      EXPECT_TRUE(UIManager::Root().CanvasRect().contains(Find(part).CanvasRect())) << part;
  }
}

TEST_F(RolePanelsTest, ThreeSecondStarsMergeIntoTheVariantChosen) {
  // Three copies at the second star are needed for a merge. One of them lies on the board, so the
  // test also shows what becomes of its place.
  Equip("单刀斩法", 2);
  Give("单刀斩法", 2);
  Give("单刀斩法", 2);
  OpenSheet();
  StepUntil([] { return IsOpen<SkillLevelUpPanel>(); }, 1);
  Step(0.6);
  Screenshot("SkillLevelUpPanel");
  // The choice cannot be put off: there is no way to close this window without taking a card.
  EXPECT_FALSE(Shows("close"));
  Click(Find("cards").Children().at(1)["choose"]);
  StepFrames(2);
  EXPECT_FALSE(IsOpen<SkillLevelUpPanel>());
  // The three copies have become one skill, and it is equipped without the player laying it down
  // again.
  ASSERT_EQ(hero->GetAllSkills().size(), 1u);
  ASSERT_EQ(hero->EquippedSkills.size(), 1u) << "it lies where the copy lay";
  EXPECT_EQ(hero->EquippedSkills[0]->Key, "单刀斩法2");
  EXPECT_EQ(Cell(1, 1).Text(), "金");
}

TEST_F(RolePanelsTest, TheStatusWidgetShowsARoleOrAFighter) {
  Equip("单刀斩法");
  Equip("迅掌");
  // Defined under the name that Hud carries as its type name, and before the window is opened.
  DefineLayout("Hud", "WindowLayout { Backdrop { address: \"Assets/Pictures/Backdrops/BattleBamboo.png\" } }");
  Hud& hud = Open<Hud>();
  RoleInfoWidget &role = hud.AddWidget(40), &own = hud.AddWidget(720), &foe = hud.AddWidget(1400);
  // The second and third widgets show fighters, the first the hero himself, so the two ways of
  // binding stand side by side.
  const auto fighter = std::make_shared<BattleRole>(hero, true);
  fighter->Hudun = 5;
  fighter->Buffs = {std::make_shared<BuffInstance>("中毒", 3), std::make_shared<BuffInstance>("流血", 12)};
  role.BindPlayer(hero);
  own.BindBattleRole(fighter);
  foe.BindBattleRole(
      std::make_shared<BattleRole>(MapPlayerFactory::CreateMapPlayer("土匪", {}, MapPlayer::Type::Other, 1), false));
  // 迅掌 was equipped second, so with counting from 0 the mark belongs in front of entry 1, and
  // entry 0 stays plain.
  own.SelectSkillShow("迅掌");
  EXPECT_THAT(own.Part("skillSequence").Text(), testing::AllOf(testing::StartsWith("0."), HasSubstr("\n※1.")));
  EXPECT_EQ(own.Part("shieldText").Text(), "5");
  EXPECT_FALSE(foe.Part("shield").IsActive());
  EXPECT_FALSE(foe.Part("buildButton").IsActive());
  // Hovers over the second state and then the first: level 3 belongs to the first, so the hint
  // must have changed with the mouse.
  MoveMouse(own.Part("buffRoot").Children().at(1));
  MoveMouse(own.Part("buffRoot").Children().at(0));
  EXPECT_TRUE(ShowsText("等级：3"));
  Screenshot("RoleInfoWidget");

  Click(own.Part("buildButton"));
  EXPECT_FALSE(ShowsText("等级：3"));
  Click("clearSkillsButton");
  Click("backButton");
  // The fighter's widget was not bound again, yet it shows the skills cleared on the sheet it
  // opened.
  EXPECT_EQ(own.Part("skillSequence").Text(), "");

  hero->Level = 999;
  // The level was changed without an announcement, so this widget is told to read the hero again.
  role.Refresh();
  EXPECT_EQ(role.Part("expBar").Text(), "MAX");
  Click(role.Part("detailButton"));
  EXPECT_EQ(Find("dialogText").Text(), hero->GetDescription());
}

}  // namespace
}  // namespace kalvor
