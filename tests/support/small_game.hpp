// The whole game below the screen, on the small run: every command and condition, the map game, and a scripted player
// at the dialogs, the windows and the map view.
//
//   TEST_F(InnTest, SellsABed) {
//     tables.Role(kHero).BaseHp = 300;  // change the tables first,
//     StartRun();                       // then start
//     dialogs.Answer({"休息"});
//     EXPECT_TRUE(Execute("客栈交互"));
//     EXPECT_TRUE(view.Saw("RefreshPlayerInfo"));
//   }
//
// Commands need no run loop. To play rounds, call StartLoop after StartRun and then PlayLap; a lap is settled only if
// the test gives LocationAt(0) the pass event for that.
#pragma once

#include <string>
#include <vector>

#include "interpreter/command_manager.hpp"
#include "run/map_game_manager.hpp"
#include "support/scripted_map_view.hpp"
#include "support/scripted_windows.hpp"
#include "support/small_run.hpp"
#include "support/tasks.hpp"

namespace kalvor {

struct SmallGame : SmallRun, Trackable {
  using Args = std::vector<std::string>;

  SmallGame();

  // ---- Tables, before StartRun

  // Gives the cell that many steps from the start one more event for a hero who walks there, or is placed there.
  void OnPass(int steps, const std::string& eventKey, cfg::CommandList commands);
  void OnStay(int steps, const std::string& eventKey, cfg::CommandList commands);
  // The talents that spawning an elite draws from, all without effect.
  void AddEliteTalents();

  // ---- One command, played to its end. Its error is raised here; one that ends the run yields false.

  // For the hero, on his cell.
  bool Execute(const std::string& name, Args args = {});
  // As a map card that the hero aims at the cell that many steps from the start.
  bool ExecuteAt(int steps, const std::string& name, Args args = {});
  // As the event of a role that the hero meets.
  bool ExecuteMeeting(const MapPlayerPtr& met, const std::string& name, Args args = {});
  bool ExecuteIn(CommandContext context, const std::string& name, Args args = {});
  static bool Holds(const std::string& condition, Args args = {});

  // ---- The run loop. Each plays on until the run waits for the next operation, or is over.

  void StartLoop(bool isNewGame = true);
  void PlayLap();
  void PlayOn();

  ScriptedWindows windows;
  ScriptedMapView view;
  MapGameManager& game = MapGameManager::Instance();
  int returnsToTitle = 0;

 private:
  void OnReturnToMainPanel() { ++returnsToTitle; }
};

class SmallGameTest : public FreshProcessTest, public SmallGame {};

}  // namespace kalvor
