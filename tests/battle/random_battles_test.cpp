// Battles between fighters drawn from everything that docs/battle-effects.md lists, with sane and with absurd numbers.
#include "battle/arena.hpp"
#include "engine/core/random.hpp"
#include "support/doc_tables.hpp"

namespace kalvor {
namespace {

using Effect = DocRow;
using Catalogue = DocTables;

// Builds random kits and buff records from the effects in the catalogue. All draws come from its
// own generator, so a seed and the same order of calls give the same teams. It keeps a reference
// to the catalogue, which has to outlive it.
class KitDrawer {
 public:
  // Every third seed may also draw extreme numbers.
  KitDrawer(const Catalogue& catalogue, int seed) : catalogue_(catalogue), random_(seed), isAbsurd_(seed % 3 == 0) {}

  Arena::Kits Team() {
    Arena::Kits kits(Between(1, 6));
    for (std::string& kit : kits) kit = Kit();
    return kits;
  }

  // Gives every buff a record with random moments and a random way of fading.
  void AddBuffs(TestTables& tables) {
    for (const Effect& effect : catalogue_.at("Buffs")) {
      cfg::Buff& buff = tables.Buff(effect.name);
      buff.Type = BuffType(Between(0, 2));
      buff.FadeWay = BuffFadeWay(Between(1, 4));
      buff.ExecuteTiming = {BattleExecuteTime(1 << Between(0, 7)), BattleExecuteTime(1 << Between(0, 7))};
    }
  }

 private:
  int Between(int low, int high) { return ToolsShared::GetRandomInt(low, high, &random_); }
  std::string OneOf(std::string_view words) { return ToolsShared::GetRandomElement(Split(words, ' '), &random_); }
  Effect From(const std::string& heading) { return ToolsShared::GetRandomElement(catalogue_.at(heading), &random_); }

  // Turns a placeholder such as "buff" or "cell" into a word the battle can read. Any kind not
  // named here gets a number.
  std::string Argument(const std::string& kind) {
    if (kind == "attribute") return OneOf("臂力 身法 根骨 悟性 福缘 最高属性 全属性");
    if (kind == "type") return OneOf("所有 拳脚 刀剑 非奇门");
    if (kind == "cell") return OneOf("金 火 非水 有 无");
    if (kind == "element") return OneOf("金 火 无");
    if (kind == "buff") return From("Buffs").name;
    if (kind == "name") return OneOf("招 邻 无");
    if (kind == "flag") return OneOf("甲 乙 无法行动 生命恢复 影分身 恃强凌弱");
    if (kind == "measure") return OneOf("损失生命值 护盾值 当前内力值");
    // Comes before the extreme numbers, so repeats stay between -1 and 2 for every seed.
    if (kind == "repeats") return OneOf("0 1 2 -1");
    if (isAbsurd_ && Between(0, 2) == 0) return OneOf("2147483647 -2147483648 99999 -99999 1e30 0.000001");
    // 1 and 2 are listed twice, which doubles their chance.
    return OneOf("0 1 1 2 2 3 5 10 20 50 100 0.5 -1 -20");
  }

  std::string Words(std::string_view mark, const std::string& heading, int most) {
    std::string words;
    for (int left = Between(0, most); left > 0; --left) {
      // A copy, since its placeholders are overwritten with the drawn arguments.
      Effect effect = From(heading);
      for (std::string& argument : effect.arguments) argument = Argument(argument);
      words += Format(" {0}{1}:{2}", mark, effect.name, Join(effect.arguments, ","));
    }
    return words;
  }

  std::string Kit() {
    std::string kit = "%target:" + OneOf("enemy enemy enemyRandom enemyRandom self selfTeam");
    for (const char* field : {"%count:", "%cost:", "%crit:", "伤害:", "护盾:"})
      kit += " " + (field + OneOf("0 1 1 3 40"));
    kit += " %hit:" + OneOf("-1 50 90");
    kit += Words("", "Skill triggers", 10);
    kit += Words("", "Skill triggers that act on adjacent skills", 2);
    kit += Words("+", "Skill triggers", 4);
    kit += Words("+", "Skill triggers that act on adjacent skills", 4);
    kit += Words("@", "Role triggers", 10);
    kit += Words("!", "Talents", 4);
    for (int left = Between(0, 3); left > 0; --left) kit += Format(" @战斗开始时获得状态:{0},3", From("Buffs").name);
    return kit;
  }

  const Catalogue& catalogue_;
  Random random_;
  bool isAbsurd_;
};

std::vector<std::string> Fight(const Catalogue& catalogue, int seed, bool isSlow) {
  KitDrawer drawer(catalogue, seed);
  // Drawn in a statement of its own: the order in which two arguments of one call are evaluated is
  // not fixed, and the teams could change places.
  const Arena::Kits players = drawer.Team();
  Arena arena(players, drawer.Team());
  drawer.AddBuffs(arena.tables);
  // The tables belong to the arena, so the buffs can only be added once it exists, and are then
  // installed again.
  arena.tables.Install();
  // Seeds the generator used by the battle, which is separate from the drawer's.
  SeedRandom(seed);
  arena.ui.isSlow = isSlow;

  const bool won = arena.Fight().Result == BattleResult::Player1Wins;
  // Without a win of the player, his whole team must be dead, so a draw with survivors fails as
  // well.
  EXPECT_TRUE(std::ranges::all_of(won ? arena.enemys : arena.players, &BattleRole::IsDead));
  return std::move(arena.ui.log);
}

TEST(RandomBattles, EndWithoutAFailureAndRepeatFromTheirSeed) {
  const Catalogue catalogue = ReadDocTables("battle-effects.md");
  // One table for each heading that KitDrawer looks up.
  ASSERT_EQ(catalogue.size(), 5u);
  for (int seed = 1; seed <= 150 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    // Seeds 1, 11, 21 and so on wait a frame for each log line, in both runs.
    const bool isSlow = seed % 10 == 1;
    std::vector<std::string> first;
    ASSERT_NO_THROW(first = Fight(catalogue, seed, isSlow));
    // The second run must give the same transcript, line for line.
    EXPECT_TRUE(Fight(catalogue, seed, isSlow) == first);
  }
}

}  // namespace
}  // namespace kalvor
