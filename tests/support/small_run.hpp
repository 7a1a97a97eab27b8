// A run that is ready at once:
//
//   TEST_F(MyTest, Rests) {
//     tables.Role(kHero).BaseHp = 300;  // change the tables first,
//     StartRun();                       // then start
//     Equip(*hero, "直拳");
//     AddEnemy(3);
//   }
//
// The map is the rim of a 4 × 4 grid. The hero starts at (0, 0) and walks to (3, 0), (3, 3), (0, 3)
// and home, 12 steps in all; every other cell of the road is empty land with a record of its own.
// He has 10 of each attribute, 150 health, 110 inner force, a 3 × 3 board and no skill yet.
#pragma once

#include "data/game_runtime_data.hpp"
#include "data/map_player_factory.hpp"
#include "support/fresh_process.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/test_tables.hpp"

namespace kalvor {

struct SmallRun {
  static constexpr char kHero[] = "陆青禾";
  static constexpr char kEnemy[] = "山贼";         // A role and a map enemy who must be fought.
  static constexpr char kPasserBy[] = "货郎";      // A role and a map figure who stays two periods.
  static constexpr char kSkillBag[] = "入门武学";  // "直拳" (10 damage a star) and "铁剑" (a weapon), stars 1 to 3.
  static constexpr int kRingLength = 12;

  SmallRun();

  // The record of the cell that many steps from the start, to be changed before StartRun.
  cfg::Location& LocationAt(int steps);
  // Installs the tables and creates the run with kSkillBag. The run loop is not started.
  GameRuntimeData& StartRun();
  // Saves, and goes on with what is loaded.
  GameRuntimeData& SaveAndLoad();

  static GameRuntimeData& Runtime() { return GameRuntimeData::Instance(); }
  // The cell that many steps from the start, in the hero's direction.
  static LocationInstance& CellAt(int steps);
  // Registers a map role whose role and map enemy have that key.
  static MapPlayerPtr AddEnemy(int steps, const std::string& key = kEnemy, int level = 1);
  // Gives the role a new skill without affixes, at the first place of the board where it fits.
  static SkillInstancePtr Equip(MapPlayer& role, const std::string& key, int star = 1);

  TestTables tables;
  ScriptedDialogs dialogs;
  MapPlayerPtr hero;
};

class SmallRunTest : public FreshProcessTest, public SmallRun {};

}  // namespace kalvor
