/*
 * Adds to the small game a set of commands that make a run observable. A test puts them into
 * events or cards, and when the run reaches one it leaves a mark, waits in a message, refuses, or
 * calls the game from inside a command. Helpers build the matching table rows and deal cards.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "support/small_game.hpp"

namespace kalvor {

using testing::ElementsAre;
using testing::IsEmpty;

// The small game with a few commands that show when the run reaches them.
class RunTest : public SmallGameTest {
 protected:
  RunTest() {
    CommandManager::Instance().Register({
        {"记", [this](CommandContext, CommandArgs args) { return Mark(args.Text(0)); }},
        {"问", [](CommandContext, CommandArgs) { return UITools::ShowMessageAsync("且慢"); }},
        {"拒绝", [](CommandContext, CommandArgs) { return Task<bool>(false); }},
        {"结算", [this](CommandContext, CommandArgs) { return ThenGoOn(game.SettleXun()); }},
        {"通关", [this](CommandContext, CommandArgs) { return ThenGoOn(game.GameOverCalculate(true)); }},
        {"赶走", [this](CommandContext c, CommandArgs) { return ThenGoOn(game.DestroyEnemy(c.TargetPlayer)); }},
    });
  }

  static Command Marks(std::string mark) { return {"记", {std::move(mark)}}; }
  // Without an argument, Text(0) has nothing to read and the command fails.
  static Command Fails() { return {"记", {}}; }

  // A trigger event that runs every time.
  cfg::TriggerEvent& On(TriggerEventType moment, cfg::CommandList commands) {
    // Counting the rows gives each event its own id and key, so one test can add several.
    const int id = CountOf(tables.Rows<cfg::TriggerEvent>()) + 1;
    const std::string key = tables.Add(cfg::Event{.Key = Format("事件{0}", id), .Commands = commands}).Key;
    return tables.Add(cfg::TriggerEvent{.Id = id, .Type = moment, .Repeat = true, .CommandEvent = key});
  }

  cfg::MapEnemy& Bandit() { return tables.Row<cfg::MapEnemy>(kEnemy); }

  // Needs the hero, so it comes after StartRun.
  void Deal(std::initializer_list<const char*> cards) {
    for (const char* card : cards) hero->HandCards.push_back(std::make_shared<MapCardInstance>(card));
  }

  std::vector<std::string> marks;

 private:
  Task<bool> Mark(std::string mark) {
    marks.push_back(std::move(mark));
    co_return true;
  }

  // Turns a task without a result into a command that succeeded; false would mean refusal, as in
  // 拒绝.
  static Task<bool> ThenGoOn(Task<> task) {
    co_await task;
    co_return true;
  }
};

}  // namespace kalvor
