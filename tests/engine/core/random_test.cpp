/*
 * Checks the random sources through fixed seeds and forced draws. Force queues the draws that the
 * next calls consume, so a result can be worked out by hand and an unwanted draw shows up in a
 * later value. The shared tools, the engine and the guids do not disturb one another's sequences.
 */
#include "engine/core/random.hpp"

#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "engine/core/ordered_map.hpp"
#include "support/fresh_process.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using RandomTest = FreshProcessTest;

constexpr double kHighestDraw = 1 - 0x1p-53;

TEST_F(RandomTest, OneSeedDecidesAllSourcesAndTheyDoNotDisturbEachOther) {
  SeedRandom(7);
  const std::string guid = NewGuid();
  const float engine = EngineRandom::Value();
  const double shared = ToolsShared::GetRandom(0, 1);
  // The same values are now taken in reverse order, which works only if no source moves another.
  SeedRandom(7);
  ToolsShared::GenerateRandomListNotRepeat(std::vector{1}, 1);
  EXPECT_EQ(ToolsShared::GetRandom(0, 1), shared);
  EXPECT_EQ(EngineRandom::Value(), engine);
  EXPECT_EQ(NewGuid(), guid);
  EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  SeedRandom(8);
  EXPECT_NE(NewGuid(), guid);
}

TEST_F(RandomTest, IntegersTruncateTowardZeroAndAreCappedOnlyBetweenOrderedBounds) {
  // From -3 to -1, a draw of 0.9 gives -3 + 0.9 × 3 = -0.3, which truncates to 0 and is capped to
  // -1. Reversed bounds 5 and 2 span 3 to 5, so 0.9 gives 4.8 and thus 4; a cap at 2 would break
  // this.
  const struct {
    int a, b;
    double draw;
    int expected;
  } cases[] = {{1, 6, 0, 1},
               {1, 6, 0.5, 4},
               {1, 6, kHighestDraw, 6},
               {-3, -1, 0.9, -1},
               {-3, -1, 0.1, -2},
               {5, 2, 0, 3},
               {5, 2, 0.9, 4},
               {3, 2, 0.7, 3},
               {4, 4, 0.99, 4},
               {INT_MAX - 1, INT_MAX, kHighestDraw, INT_MAX}};
  for (const auto& [a, b, draw, expected] : cases) {
    ToolsShared::Generator().Force({draw});
    EXPECT_EQ(ToolsShared::GetRandomInt(a, b), expected) << a << ".." << b << " at " << draw;
  }
}

TEST_F(RandomTest, TheEngineRangeIsEvenAndLeavesOutItsUpperEnd) {
  std::map<int, int> counts;
  for (int i = 0; i < 6000; ++i) ++counts[EngineRandom::Range(-2, 4)];
  ASSERT_EQ(counts.size(), 6);
  for (int value = -2; value < 4; ++value) EXPECT_NEAR(counts[value], 1000, 120);

  EngineRandom::Generator().Force({kHighestDraw, kHighestDraw, kHighestDraw});
  EXPECT_EQ(EngineRandom::Range(1, 7), 6);
  EXPECT_EQ(EngineRandom::Range(0.8f, 1.2f), 1.2f);
  // Rounded to the nearest float the highest draw would be 1, so the result has to be kept below
  // it.
  EXPECT_LT(EngineRandom::Value(), 1);
}

TEST_F(RandomTest, CertainOutcomesUseNoDraw) {
  ToolsShared::Generator().Force({0, 0.25});
  EXPECT_TRUE(ToolsShared::ProbabilityTest(1));
  EXPECT_FALSE(ToolsShared::ProbabilityTest(-0.1));
  EXPECT_EQ(ToolsShared::GetRandomElement(std::vector<std::string>()), "");
  EXPECT_THAT(ToolsShared::GetRandomElementListInList(std::vector{1, 2, 3}, 5), ElementsAre(1, 2, 3));
  // 0 still takes a draw, the forced 0; the next line then gets 0.25 × 4 = 1.
  EXPECT_FALSE(ToolsShared::ProbabilityTest(0));
  EXPECT_EQ(ToolsShared::GetRandom(4, 0), 1);
}

TEST_F(RandomTest, DistinctDrawsTakeFromWhatIsLeft) {
  ToolsShared::FakeRandomFlag = true;
  EXPECT_EQ(ToolsShared::GetRandomElement({1, 2, 3}), 2);
  // Fits a draw fixed at one half: index 1 of three is 2, index 1 of {1, 3} is 3, then 1 is left.
  EXPECT_THAT(ToolsShared::GetRandomElementListInList(std::vector{1, 2, 3}, 3), ElementsAre(2, 3, 1));

  OrderedMap<std::string, int> weights;
  for (const auto& [key, weight] : {std::pair{"z", 0}, {"y", 5}, {"x", 0}, {"w", 5}}) weights[key] = weight;
  // The weights sum to 10, and half of that falls past y onto w. Zero weights come last, in their
  // own order.
  EXPECT_THAT(ToolsShared::GetRandomElementListInWeightDict(weights, 9), ElementsAre("w", "y", "z", "x"));
}

}  // namespace
}  // namespace kalvor
