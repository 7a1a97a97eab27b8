/*
 * Plays the skill board through a simulated mouse, keys and touch, and checks both what the hero
 * then holds and what the screen shows. A test gives the hero skills, with Give for the bag and
 * Equip or SkillBoardEditor for the board, and opens the sheet. Gestures on cards and cells
 * follow, with steps of time where a hold or a task needs them. Later tests open the expansion
 * panel, alone or above the sheet, and the last one drives the DantianUI editor. Cells are named
 * row first, and rows count upwards on the screen.
 */
#include "rules/game_windows.hpp"
#include "run/rogue_like_manager.hpp"
#include "support/recording_mixer.hpp"
#include "support/screen/board_screen.hpp"
#include "ui/battle/dantian_ui.hpp"
#include "ui/battle/expand_xinfa_panel.hpp"
#include "ui/battle/hint_box.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkillBoardTest : public BoardScreenTest {
 protected:
  std::string Preview(int row, int column) { return Cell(row, column).Get("preview").toString().toStdString(); }
  // Where a finger holds a shape over that cell.
  QPointF Beneath(int row, int column) { return Cell(row, column).CanvasRect().center() + QPointF(-100, 100); }
  // Where the cells of the shape in hand are drawn, and where those of the preview beneath are.
  std::vector<QPoint> CarriedCells() {
    // Centres are rounded to whole pixels and sorted by x, then y, so that this list and that of
    // PreviewedCells compare equal whatever order the children come in.
    std::vector<QPoint> centres;
    for (const SceneObject& cell : Find("piece").Children()) centres.push_back(cell.CanvasRect().center().toPoint());
    std::ranges::sort(centres, {}, [](QPoint p) { return std::pair(p.x(), p.y()); });
    return centres;
  }
  std::vector<QPoint> PreviewedCells() {
    std::vector<QPoint> centres;
    for (const SceneObject& cell : Find("board").Children())
      if (cell.Get("preview").toString() != "") centres.push_back(cell.CanvasRect().center().toPoint());
    std::ranges::sort(centres, {}, [](QPoint p) { return std::pair(p.x(), p.y()); });
    return centres;
  }
};

TEST_F(SkillBoardTest, TheMouseCarriesTurnsPreviewsAndDropsASkill) {
  const auto mixer = RecordingMixer::Install();
  const auto palm = Equip("迅掌");
  const auto blade = Give("单刀斩法");
  OpenSheet();
  ASSERT_EQ(CellsOf(palm), "1,1 1,2");

  // The blade lies flat, three cells long, and is held by its middle: over 1,3 it covers 1,2 to
  // 1,4. The palm has 1,2, so that cell is blocked while 1,3 still fits.
  Press(Card(0));
  MoveMouse(Cell(1, 3));
  EXPECT_EQ(Preview(1, 2), "blocked");
  EXPECT_EQ(Preview(1, 3), "fits");
  Step(0.2);
  Screenshot("PlayerPanel-blocked");
  // Over 2,4 it would need 2,5, which is not open. Now the held cell itself reads blocked, and the
  // preview left at 1,3 has to be gone.
  MoveMouse(Cell(2, 4));
  EXPECT_EQ(Preview(2, 4), "blocked") << "it reaches over the edge";
  EXPECT_EQ(Preview(1, 3), "");
  EXPECT_THAT(Hint(), HasSubstr("单刀斩法"));
  Release();
  EXPECT_THAT(hero->Skills, ElementsAre(blade));
  EXPECT_EQ(Preview(2, 4), "");

  Press(Card(0));
  Click(Cell(2, 3), Qt::RightButton);
  EXPECT_EQ(Preview(3, 3), "fits");
  Release();
  EXPECT_EQ(CellsOf(blade), "1,3 2,3 3,3");
  EXPECT_THAT(mixer->played, testing::Contains("放入技能.mp3"));
  EXPECT_EQ(Find("ballInfo").Children().front()["CountText"].Text(), "3");
}

TEST_F(SkillBoardTest, ASkillIsLiftedAsItLayAndTurnsAboutTheCellThatIsHeld) {
  const auto snake = Give("青蛇掌");
  OpenSheet();
  // The skill is an L whose corner ends up under the pointer at 1,2. A turn goes counter-clockwise
  // on the screen: the arm above the corner swings left to 1,1, and the arm on its right swings up
  // to 2,2.
  Press(Card(0));
  MoveMouse(Cell(1, 2));
  KeyDown(Qt::Key_T);
  KeyUp(Qt::Key_T);
  Release();
  ASSERT_EQ(CellsOf(snake), "1,1 1,2 2,2");

  Click(Cell(2, 2));
  Step(0.6);
  EXPECT_TRUE(hero->IsSkillEquipped(snake)) << "a click is no hold";

  // Held down without moving, the skill leaves the board for the hand, so EquippedSkills is empty
  // before the release. Letting go over the same cell puts it back as it lay.
  Press(Cell(2, 2));
  Step(0.6);
  EXPECT_THAT(hero->EquippedSkills, IsEmpty());
  Release();
  EXPECT_EQ(CellsOf(snake), "1,1 1,2 2,2");

  // Here the move lifts it, without a wait. The held end goes to 2,3 and the rest turns about it:
  // the cell below swings right to 2,4, the one below and to the left swings to 1,4.
  Press(Cell(2, 2));
  MoveMouse(Cell(2, 3));
  Click(Cell(2, 3), Qt::RightButton);
  Release();
  EXPECT_EQ(CellsOf(snake), "1,4 2,3 2,4");

  Drag(Cell(2, 3), "skillContainer");
  EXPECT_THAT(hero->Skills, ElementsAre(snake));
  EXPECT_EQ(CellsOf(snake), "");
}

TEST_F(SkillBoardTest, TheCellTakenOnACardStaysUnderThePointerAndLandsWhereItIsDrawn) {
  const auto snake = Give("青蛇掌");  // 木,0 over 木,木
  OpenSheet();
  // Row 1 of a shape lies above row 0, so this is the upper cell. Held over 3,2 it puts the other
  // two at 2,2 and 2,3.
  Press(Card(0)["shape"]["Cell1_0"]);
  MoveMouse(Cell(3, 2));
  Step(0.2);
  EXPECT_EQ(Preview(3, 2), "fits") << "the top cell was taken";
  EXPECT_EQ(Preview(2, 3), "fits");
  EXPECT_EQ(CarriedCells(), PreviewedCells());
  Screenshot("PlayerPanel-carried");

  KeyDown(Qt::Key_T);
  KeyUp(Qt::Key_T);
  MoveMouse(Cell(2, 2));
  Step(0.2);
  EXPECT_EQ(Preview(2, 2), "fits") << "the cell held turns in place";
  EXPECT_EQ(Preview(3, 3), "fits");
  EXPECT_EQ(CarriedCells(), PreviewedCells());
  Release();
  EXPECT_EQ(CellsOf(snake), "2,2 2,3 3,3");
}

TEST_F(SkillBoardTest, ATallShapeLiftedByItsEndAndTurnedTwiceLandsWhereItsPreviewShows) {
  const auto blade = Give("单刀斩法");
  SkillBoardEditor(hero).Place({{2, 2}, blade, blade->Shape().Rotate(1), 1});
  OpenSheet();
  ASSERT_EQ(CellsOf(blade), "1,2 2,2 3,2");

  // Lifted by its top end. The first turn swings the rest to the right and the second swings it
  // up, so the held cell has become the bottom one: over 1,3 the shape reaches 2,3 and 3,3.
  Press(Cell(3, 2));
  Step(0.2);
  ASSERT_FALSE(hero->IsSkillEquipped(blade));
  KeyDown(Qt::Key_T);
  KeyUp(Qt::Key_T);
  Step(0.2);
  Click(Cell(3, 2), Qt::RightButton);
  MoveMouse(Cell(1, 3));
  Step(0.2);
  std::vector<std::string> lit;
  // Rows are the outer loop to give the order in which CellsOf lists its cells, as the last check
  // compares the two as text.
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 6; ++column) {
      if (Shows(Format("board/Cell{0}_{1}", row, column)) && Preview(row, column) == "fits")
        lit.push_back(Format("{0},{1}", row, column));
    }
  }
  EXPECT_THAT(lit, ElementsAre("1,3", "2,3", "3,3")) << "the end that is held stays under the pointer";
  EXPECT_EQ(CarriedCells(), PreviewedCells());
  Screenshot("PlayerPanel-turned-twice");
  Release();
  EXPECT_EQ(CellsOf(blade), Join(lit, " "));
}

TEST_F(SkillBoardTest, AnEmptyCellOfAShapeIsPreviewedButNotFilled) {
  const auto palm = Give("迅掌");
  SkillBoardEditor(hero).Place({{2, 2}, palm, palm->Shape()});
  const auto strike = Give("隔山打牛");
  OpenSheet();
  // Held by its lowest cell at 1,2, the strike has its gap at 2,2 and its other cell at 3,2. The
  // blocked preview over the gap does not stop the drop, since just the two filled cells need
  // room.
  Press(Card(0)["shape"]["Cell0_0"]);
  MoveMouse(Cell(1, 2));
  Step(0.2);
  EXPECT_EQ(Preview(1, 2), "fits");
  EXPECT_EQ(Preview(2, 2), "blocked") << "the gap lies over the palm";
  EXPECT_EQ(Preview(3, 2), "fits");
  Screenshot("PlayerPanel-gap");
  Release();
  EXPECT_EQ(CellsOf(strike), "1,2 3,2");
  EXPECT_EQ(CellsOf(palm), "2,2 2,3");
}

TEST_F(SkillBoardTest, AShapeLetGoBesideTheBoardIsNoDropButOneBeyondItIsRefused) {
  const auto blade = Give("单刀斩法");
  OpenSheet();
  // Two cell widths left of column 1 is column -1. The absence of the log entry has to be checked
  // before the second drag, which writes one.
  const QPointF leftOfBoard = Cell(1, 1).CanvasRect().center() - QPointF(2 * Cell(1, 1).CanvasRect().width(), 0);
  Drag(Card(0), leftOfBoard);
  EXPECT_FALSE(log.Contains("OnUseSkillFunc")) << "its centre lies left of the board";
  // Three cell heights above row 3 is row 6, still in column 2. That counts as an attempt, so it
  // is logged with its cell and fails.
  const QPointF aboveBoard = Cell(3, 2).CanvasRect().center() - QPointF(0, 3 * Cell(3, 2).CanvasRect().height());
  Drag(Card(0), aboveBoard);
  EXPECT_TRUE(log.Contains("OnUseSkillFunc 单刀斩法 (6, 2) failed"));
  EXPECT_THAT(hero->Skills, ElementsAre(blade));
}

TEST_F(SkillBoardTest, AFingerCarriesASkillAboveItselfAndASecondTurnsIt) {
  const auto blade = Give("单刀斩法");
  OpenSheet();
  TouchDown(Card(0));
  TouchMove(Beneath(2, 3));
  // The second finger turns the shape by a full tap, down and up, while the first still carries
  // it.
  TouchDown("hintBox", 1);
  TouchUp(1);
  TouchUp();
  EXPECT_EQ(CellsOf(blade), "1,3 2,3 3,3");

  Tap(Cell(3, 3));
  Step(0.2);
  EXPECT_THAT(Hint(), HasSubstr("单刀斩法")) << "the hint outlasts the tap";
  // The offset between finger and shape must not apply before the finger moves, or this release
  // would drop the blade up and to the right of where it lay.
  TouchDown(Cell(3, 3));
  Step(0.2);
  TouchUp();
  EXPECT_EQ(CellsOf(blade), "1,3 2,3 3,3") << "a finger that has not moved puts it back";

  // The second finger is still down when the first lifts, so no turn has happened: the blade stays
  // upright with its top end at 3,2, and the drop is made all the same.
  TouchDown(Cell(3, 3));
  TouchMove(Beneath(3, 2));
  TouchDown("hintBox", 1);
  TouchUp();
  EXPECT_FALSE(Shows("hand")) << "the second finger does not hold on to it";
  EXPECT_EQ(CellsOf(blade), "1,2 2,2 3,2");
}

TEST_F(SkillBoardTest, ALongBagScrollsByItsLaneButNotUnderADrag) {
  // The keys differ because three equal copies would merge and shorten the bag.
  for (const char* key : {"迅掌", "单刀斩法", "青蛇掌", "扫堂腿", "锯齿刀", "藤甲", "五行轮", "长蛇阵", "大椿", "吐纳"})
    Give(key);
  OpenSheet();
  const SceneObject bag = Find("skillContainer");
  TouchDrag(Card(5), Card(1).CanvasRect().center());
  EXPECT_EQ(bag.Get("contentY").toDouble(), 0);
  const QPointF lane(bag.CanvasRect().right() - 36, 800);
  TouchDrag(lane, lane - QPointF(0, 300));
  EXPECT_GT(bag.Get("contentY").toDouble(), 100);
  EXPECT_EQ(hero->Skills.size(), 10u);
}

TEST_F(SkillBoardTest, HoveringLightsASkillAndASecondCopyIsRefused) {
  Equip("迅掌");
  const auto copy = Give("迅掌");
  OpenSheet();
  MoveMouse(Cell(1, 1));
  MoveMouse(Cell(1, 2));
  EXPECT_TRUE(Cell(1, 1).Get("highlight").toBool());
  EXPECT_THAT(Hint(), HasSubstr("迅掌"));
  // Hint and light end at different times: leaving the board brings back the inner art's text at
  // once, while the light waits until 2,2 is entered.
  MoveMouse("xinfaNameText");
  EXPECT_TRUE(Cell(1, 1).Get("highlight").toBool()) << "it stays lit until another cell is entered";
  EXPECT_EQ(Hint(), InnerArtEffectsText(*hero->EquippedXinfa));
  Screenshot("PlayerPanel-lit");
  MoveMouse(Cell(1, 2));
  MoveMouse(Cell(2, 2));
  EXPECT_FALSE(Cell(1, 1).Get("highlight").toBool());
  EXPECT_EQ(Hint(), InnerArtEffectsText(*hero->EquippedXinfa));

  Drag(Card(0), Cell(2, 2));
  EXPECT_TRUE(ShowsText("无法重复放置"));
  EXPECT_THAT(hero->Skills, ElementsAre(copy));
}

TEST_F(SkillBoardTest, AMergedSkillTakesThePlaceOfTheCopyOnTheBoard) {
  const auto laid = Give("青蛇掌");
  SkillBoardEditor(hero).Place({{2, 2}, laid, laid->Shape().Rotate(1), 1});
  const auto palm = Equip("迅掌");
  // Read before the merge, after which another instance lies on these cells.
  const std::string cells = CellsOf(laid);
  // These two and the copy on the board make three, which become one skill of two stars. It also
  // takes the copy's place in the casting order, ahead of the palm.
  Give("青蛇掌");
  Give("青蛇掌");
  OpenSheet();
  StepFrames();
  ClickText("确认");
  ASSERT_EQ(hero->EquippedSkills.size(), 2u);
  const auto merged = hero->EquippedSkills.front();
  EXPECT_EQ(merged->Star, 2);
  EXPECT_EQ(CellsOf(merged), cells) << "turned as the copy was";
  EXPECT_EQ(hero->EquippedSkills.back(), palm);
  EXPECT_THAT(hero->Skills, IsEmpty());
  EXPECT_EQ(Cell(2, 2).Text(), "木");
  Screenshot("PlayerPanel-merged");
}

TEST_F(SkillBoardTest, TheCastingOrderIsRearrangedAndTheBoardCleared) {
  const auto blade = Equip("单刀斩法");
  const auto dog = Equip("小狗跟随");
  const auto palm = Equip("迅掌");
  const auto snake = Equip("青蛇掌");
  OpenSheet();
  Click("orderButton");
  // The dog was equipped second but is listed last, and the other three move among themselves.
  // That is why row 2, not row 3, has no way down.
  const auto rows = Find("equipSkill").Children();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_FALSE(rows[0]["up"].IsActive());
  EXPECT_FALSE(rows[2]["down"].IsActive());
  EXPECT_THAT(rows[3]["skillName"].Text(), HasSubstr("小狗出击！"));
  // Row 2 is the snake. It changes places with the palm, while the dog keeps its second place in
  // EquippedSkills.
  Click(rows[2]["up"]);
  EXPECT_THAT(hero->EquippedSkills, ElementsAre(blade, dog, snake, palm));
  Screenshot("PlayerPanel-order");

  Click("closeOrder");
  Click("clearSkillsButton");
  EXPECT_EQ(Find("skillContainer").Children().size(), 4u);
  EXPECT_EQ(Cell(1, 1).Text(), "");
}

TEST_F(SkillBoardTest, CellsAreOpenedNextToTheBoardOnly) {
  const auto blade = Equip("单刀斩法");
  OpenSheet();
  Task<> expansion = GameWindows::ExpandDantian(hero, 2);
  StepFrames();
  Screenshot("ExpandXinfaPanel");
  // 2,2 is open already, so this drag changes nothing and the next one opens row 0, column 1.
  // GridPos puts the column first, hence {1, 0}.
  Drag(Card(0), Cell(2, 2));
  Drag(Card(0), Cell(0, 1));
  EXPECT_THAT(hero->Dantian.ExpandedBlocksPos, ElementsAre(GridPos{1, 0}));

  Press(Cell(1, 1));
  Step(0.6);
  Release();
  EXPECT_TRUE(hero->IsSkillEquipped(blade)) << "the sheet beneath hears nothing of this board";
  EXPECT_TRUE(Shows("dialogText"));
  ClickText("确认");

  TouchDrag(Card(0), Beneath(2, 5));
  StepFrames();
  EXPECT_TRUE(ShowsText("扩展心法成功！"));
  EXPECT_FALSE(ShowsText("取消"));
  ClickText("确认");
  EXPECT_FALSE(expansion.IsPending());
  EXPECT_FALSE(IsOpen<ExpandXinfaPanel>());
  EXPECT_TRUE(hero->Dantian.IsBlockEmpty(2, 5));
}

TEST_F(SkillBoardTest, ExpansionsGrantedTogetherAreAllPlaced) {
  const Task<> first = GameWindows::ExpandDantian(hero, 1);
  const Task<> second = GameWindows::ExpandDantian(hero, 1);
  StepFrames();
  for (const int column : {1, 0}) {  // the corner is in reach only once its neighbour is open
    EXPECT_TRUE(Cell(0, column).Get("inviting").toBool());
    Drag(Card(0), Cell(0, column));
    StepFrames();
    ClickText("确认");
  }
  EXPECT_EQ(hero->Dantian.ExpandedBlocksPos.size(), 2u);
  // The first task is checked for cancelling too, so that a second request which merely replaced
  // the first would be noticed.
  EXPECT_FALSE(first.IsPending() || first.IsCancelled() || second.IsPending());
}

TEST_F(SkillBoardTest, LockedCellsLookBlankUntilAPreviewOverTheBoardIsCleared) {
  // Two cells are granted so that the panel goes on after the first is placed and draws its board
  // again.
  const Task<> expansion = GameWindows::ExpandDantian(hero, 2);
  StepFrames();
  const auto picture = [this](int row, int column) { return Cell(row, column).Get("address").toString(); };
  EXPECT_THAT(picture(0, 1).toStdString(), testing::EndsWith("/0.png"));
  EXPECT_EQ(Cell(0, 1).Text(), "扩");

  Press(Card(0));
  // The first move previews 0,1; the second clears that preview, which also changes the picture of
  // cells the shape was not on, such as 4,4.
  MoveMouse(Cell(0, 1));
  MoveMouse(Cell(0, 2));
  EXPECT_THAT(picture(0, 1).toStdString(), testing::EndsWith("/7.png"));
  EXPECT_THAT(picture(4, 4).toStdString(), testing::EndsWith("/7.png")) << "every cell was cleared";
  Screenshot("ExpandXinfaPanel-previewed");
  Release();
  StepFrames();
  EXPECT_TRUE(hero->Dantian.IsBlockEmpty(0, 2));
  EXPECT_THAT(picture(0, 1).toStdString(), testing::EndsWith("/0.png")) << "the board was drawn anew";
}

TEST_F(SkillBoardTest, TheOpenSheetShowsCellsOpenedAboveIt) {
  OpenSheet();
  const Task<> expansion = GameWindows::ExpandDantian(hero, 1);
  StepFrames();
  Drag(Card(0), Cell(0, 1));
  StepFrames();
  ClickText("确认");
  ASSERT_FALSE(expansion.IsPending());
  EXPECT_TRUE(Shows("board/Cell0_1"));
  EXPECT_EQ(Cell(0, 1).Text(), "");
  Screenshot("PlayerPanel-expanded");
}

TEST_F(SkillBoardTest, TheOpenSheetShowsTheBoardClearedAboveIt) {
  const auto blade = Equip("单刀斩法");
  OpenSheet();
  Task<> expansion = GameWindows::ExpandDantian(hero, 1);
  StepFrames();
  Click("clearSkillsButton");
  Click("backButton");
  StepFrames();
  ASSERT_FALSE(IsOpen<ExpandXinfaPanel>());
  EXPECT_THAT(hero->Skills, ElementsAre(blade));
  EXPECT_EQ(Find("skillContainer").Children().size(), 1u);
  EXPECT_EQ(Cell(1, 2).Text(), "");
  Screenshot("PlayerPanel-cleared-above");
}

TEST_F(SkillBoardTest, TheExpansionCanBeLeftAndEndsOnAFullBoard) {
  Task<> left = GameWindows::ExpandDantian(hero, 1);
  Click("backButton");
  EXPECT_FALSE(left.IsPending());

  // Opens the rest of the board directly, without the panel, so that the next request has nothing
  // to offer and answers with a message.
  for (const auto* block : hero->Dantian.GetAllCanExpandBlocks())
    hero->Dantian.TryExpandDantian({{block->Y, block->X}, nullptr, BlockShape("X")});
  Task<> full = GameWindows::ExpandDantian(hero, 1);
  EXPECT_TRUE(ShowsText("丹田已满！"));
  ClickText("确认");
  EXPECT_FALSE(full.IsPending());
}

TEST_F(SkillBoardTest, TheEditorWindowShowsEquipmentAndTellsOfATappedCard) {
  RogueLikeManager::Instance().CurrentLayer = 3;
  Equip("青蛇掌");
  Equip("藤甲");
  const auto sword = Give("秋水剑");
  Give("扫堂腿", 2);
  auto& window = Open<DantianUI>(DantianUI::kLayout);
  window.Show(hero);
  Task<> start = window.WaitForClickStartBattle();
  EXPECT_TRUE(ShowsText("第3层"));

  Tap(Card(1));
  Screenshot("SkillInfoBox-card");
  ClickText("确认");
  // The weapon line follows the board: the sword's name appears when it is laid and goes when it
  // is dragged back to the bag.
  Drag(Card(0), Cell(2, 3));
  EXPECT_EQ(Find("weaponItem").Text(), sword->GetShowName());
  Step(0.3);
  Screenshot("DantianPanel");
  Drag(Cell(2, 3), "skillContainer");
  EXPECT_EQ(Find("weaponItem").Text(), "");

  Click("startBattleButton");
  EXPECT_FALSE(start.IsPending());
  EXPECT_FALSE(IsOpen<DantianUI>());
}

}  // namespace
}  // namespace kalvor
