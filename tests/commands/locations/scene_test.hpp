#pragma once

#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "support/small_game.hpp"

namespace kalvor {

class SceneTest : public SmallGameTest {
 protected:
  using Kind = ScriptedWindows::Kind;
  using Side = ScriptedWindows::Side;
  using Answers = std::initializer_list<ScriptedDialogs::Choice>;

  // While it lives it stands in for `windows`, and the hero wins every battle in that many rounds.
  struct TimedVictory : ScriptedWindows {
    explicit TimedVictory(int rounds) : rounds(rounds) { winner = Side::Player; }
    Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session) override {
      BattleResultInfo result = co_await ScriptedWindows::ShowBattle(session);
      result.Round = rounds;
      co_return result;
    }
    int rounds;
  };

  SceneTest() {
    windows.winner = Side::Player;
    tables.Add(cfg::RoleTrigger{.Key = "锋芒", .ParamLength = 1, .RandomRange = {{"int", "[1,8]"}}});  // An affix.
  }

  void TearDown() override {
    EXPECT_FALSE(dialogs.HasAnswersLeft());
    EXPECT_FALSE(windows.HasPicksLeft());
    SmallGameTest::TearDown();
  }

  // ---- Tables

  void AddFoe(const std::string& key) {
    tables.Role(key);
    tables.Add(cfg::MapEnemy{.Key = key});
  }
  void AddBattle(const std::string& key) {
    tables.Add(cfg::Battle{.Key = key, .BattleSets = {{0, "增加角色", kEnemy}}});
  }
  // A collection that teaches "直拳", offered for that tag at that level only.
  void AddPrize(const std::string& key, const std::string& tag = "无", int level = 0) {
    tables.Add(cfg::BonusCollection{
        .Key = key, .BonusSwitch = {tag, level, level}, .Container = {{{"获得技能", {"直拳", "1"}}, 1, "1"}}});
  }
  // A skill of the run's bag.
  void AddSkill(const std::string& key, int star, int rare = 1, const std::string& origin = {}) {
    cfg::Skill& skill = tables.Skill(key, star);
    skill.Rare = rare;
    skill.OriginSkill = origin.empty() ? key : origin;
    tables.Row<cfg::SkillBag>(kSkillBag).Skills.push_back(skill.OriginSkill);
  }

  // ---- Playing

  bool Visit(const std::string& command, Answers answers = {}, Args args = {}) {
    dialogs.Answer(answers);
    return Execute(command, std::move(args));
  }
  // Meets a new figure, and says whether it has left the map afterwards.
  bool Meet(const std::string& command, Answers answers = {}) {
    const MapPlayerPtr figure = AddEnemy(1, kPasserBy);
    dialogs.Answer(answers);
    EXPECT_TRUE(ExecuteMeeting(figure, command));
    return !Runtime().RemovePlayer(figure);
  }
  void StandAt(int steps) { hero->CurrentLocation = CellAt(steps).Position; }
  void FillTheRoad() {
    for (int steps = 1; steps < kRingLength; ++steps) AddEnemy(steps);
  }
  // Notes the calls of a command in `calls`, in place of running it.
  void Intercept(std::string_view command) {
    CommandManager::Instance().Register({{command, [this](CommandContext, CommandArgs args) {
                                            calls.push_back(args.Describe());
                                            return Succeed();
                                          }}});
  }
  static void Throw(const std::vector<int>& points) {
    std::vector<double> draws;
    for (const int point : points) draws.push_back((point - 0.5) / 6);
    EngineRandom::Generator().Force(draws);
  }

  // ---- Looking

  int Attribute(RoleProperty property) const { return hero->GetFinalAttribute(property); }
  // The hero's skills as "直拳2", the bag first.
  std::vector<std::string> Owned() const {
    std::vector<std::string> names;
    for (const SkillInstancePtr& skill : hero->GetAllSkills()) names.push_back(skill->Key + ToText(skill->Star));
    return names;
  }
  static MapPlayerPtr Newest() { return Runtime().GetPlayers().back(); }

  std::vector<std::string> calls;

 private:
  static Task<bool> Succeed() { co_return true; }
};

using testing::ElementsAre;
using testing::IsEmpty;

}  // namespace kalvor
