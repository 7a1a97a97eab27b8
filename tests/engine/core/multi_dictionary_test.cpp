/*
 * Checks that values added under mixed keys are kept per key in order of adding, and what removal
 * leaves behind.
 */
#include "engine/core/multi_dictionary.hpp"

#include <gtest/gtest.h>

#include "engine/core/text.hpp"

namespace kalvor {
namespace {

TEST(MultiDictionaryTest, EachKeyKeepsItsOwnRunOfValues) {
  MultiDictionary<char, int> values;
  for (const auto& [key, value] : {std::pair{'k', 1}, {'k', 2}, {'j', 3}, {'k', 4}, {'k', 2}}) values.Add(key, value);
  EXPECT_EQ(Join(values['k'], ""), "1242");

  EXPECT_FALSE(values.Remove('k', 0));
  EXPECT_FALSE(values.Remove('x', 1));
  EXPECT_TRUE(values.Remove('k', 1));
  // Of two equal values the first goes: 2, 4, 2 becomes 4, 2.
  EXPECT_TRUE(values.Remove('k', 2));
  EXPECT_EQ(Join(values['k'], ""), "42");

  // Taking a key's last value removes the key; reading it then gives an empty range whose begin
  // throws.
  EXPECT_TRUE(values.Remove('j', 3));
  EXPECT_EQ(values.Count(), 1);
  EXPECT_EQ(values['j'].Count(), 0);
  EXPECT_THROW(values['j'].begin(), std::logic_error);
}

}  // namespace
}  // namespace kalvor
