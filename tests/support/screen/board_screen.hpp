#pragma once

#include "app/wiring.hpp"
#include "data/game_runtime_data.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "support/screen/screen.hpp"
#include "support/test_tables.hpp"
#include "ui/role/player_panel.hpp"

namespace kalvor {

// A run of the shipped game on screen. The hero's bag is empty, and his board is this whatever the tables say:
//   row 3    . .
//   row 2  . . . .
//   row 1  . . . .
//   column 1 2 3 4
class BoardScreenTest : public ScreenTest {
 protected:
  BoardScreenTest() {
    tables.Role("陆青禾").InitXinfa = "青苗诀";
    tables.Xinfa("青苗诀").Shape = BlockShape("0,X,X,X,X,0\nX,X,1,1,X,X\nX,1,1,1,1,X\nX,1,1,1,1,X\nX,X,X,X,X,X");
    // 隔山打牛 has an empty cell between its two.
    for (const auto& [key, shape] :
         {std::pair{"单刀斩法", "金,金,金"}, {"青蛇掌", "木,0\n木,木"}, {"迅掌", "水,水"}, {"隔山打牛", "木\n1\n木"}})
      tables.Skill(key).Shape = BlockShape(shape);
    tables.Install();
    InstallWindows();
    hero = GameRuntimeData::CreateNew("陆青禾").Zhujue();
    hero->UnEquipAllSkills();
    hero->Skills.clear();
  }

  SkillInstancePtr Give(const std::string& key, int star = 1) { return hero->AddSkill(key, star); }
  // At the first place where it fits.
  SkillInstancePtr Equip(const std::string& key, int star = 1) {
    const SkillInstancePtr skill = Give(key, star);
    SkillBoardEditor editor(hero);
    editor.Place(editor.FindPlacement(skill).value());
    return skill;
  }
  PlayerPanel& OpenSheet() {
    auto& panel = Open<PlayerPanel>();
    panel.Show(hero);
    StepFrames();
    return panel;
  }

  SceneObject Cell(int row, int column) { return Find(Format("board/Cell{0}_{1}", row, column)); }
  SceneObject Card(int index) { return Find("skillContainer").Children().at(index); }
  std::string Hint() { return Find("descText").Text(); }
  // The cells of a skill as "row,column", bottom row first.
  std::string CellsOf(const SkillInstancePtr& skill) const {
    std::vector<std::string> cells;
    for (const auto* block : hero->Dantian.GetSkillBlocks(*skill))
      cells.push_back(Format("{0},{1}", block->Y, block->X));
    return Join(cells, " ");
  }

  TestTables tables = TestTables::OfTheGame();
  MapPlayerPtr hero;
};

}  // namespace kalvor
