/*
 * Checks that a trigger map groups triggers by key in order of first appearance, and that
 * refilling or growing it leaves no stale or mixed-up entries.
 */
#include "data/trigger_map.hpp"

#include <gtest/gtest.h>

#include "engine/core/text.hpp"

namespace kalvor {
namespace {

std::string AfterAssigning(TriggerMap& map, const std::vector<Trigger>& triggers) {
  std::vector<const Trigger*> pointers;
  for (const Trigger& trigger : triggers) pointers.push_back(&trigger);
  map.Assign(pointers);
  std::string text;
  for (const auto& [key, list] : map) {
    text += key;
    for (const Trigger& trigger : map.Get(key)) text += trigger.Value;
  }
  return text;
}

TEST(TriggerMap, AssignKeepsNothingOfTheOldOrderOrValues) {
  TriggerMap map;
  EXPECT_EQ(AfterAssigning(map, {{"a", "1"}, {"b", "2"}, {"a", "3"}, {"c", "4"}}), "a13b2c4");
  // A list taken before the next Assign keeps its own values, 1 + 3 = 4, although the map then
  // holds others.
  const TriggerList earlier = map.Get("a");
  EXPECT_EQ(AfterAssigning(map, {{"b", "2"}, {"a", "3"}, {"a", "1"}, {"a", "5"}}), "b2a315");
  EXPECT_FALSE(map.Has("c"));
  EXPECT_EQ(earlier.SumInt(0), 4);
}

TEST(TriggerMap, FindsEachOfMoreNamesThanItHasBuckets) {
  TriggerMap map;
  for (int i = 0; i < 600; ++i) map.Add({Format("词条{0}", i), ToText(i)});
  // Names 600 to 699 were not added and must give 0.
  for (int i = 0; i < 700; ++i) EXPECT_EQ(map.SumInt(Format("词条{0}", i), 0), i < 600 ? i : 0);
}

}  // namespace
}  // namespace kalvor
