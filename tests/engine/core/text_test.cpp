/*
 * Pins down the edge cases of the text, number, name key and ordered map helpers by comparing them
 * with literal results.
 */
#include "engine/core/text.hpp"

#include <gmock/gmock.h>

#include "engine/core/name_key.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/ordered_map.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;

enum class Element { Fire };
std::string_view ToString(Element) { return "火"; }

TEST(Text, FillsPlaceholders) {
  EXPECT_EQ(Format("{1}{{{0}}}{1}", "甲", 2, "surplus"), "2{甲}2");
  EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 0.1f, 0.1 + 0.2, 3.0f, true, Element::Fire),
            "0.1 0.30000000000000004 3 True 火");
  // 0.25 is exact in binary, so "0.3" shows that a half rounds away from zero. -0.2 rounds to "0",
  // without a minus sign.
  EXPECT_EQ(Format("{0:F1} {1:F0} {2:P0}", 0.25, -0.2, 0.3f), "0.3 0 30%");
  for (const char* bad : {"{1}", "{", "}", "{}", "{x}", "{0:Q}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Text, ReadsOnlyWholeNumbers) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseFloat("-0.3"), -0.3f);
  EXPECT_TRUE(ParseBool("True"));
  // 2147483648 is one more than the largest 32-bit int.
  for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
  for (const char* bad : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_THROW(ParseFloat(bad), FormatError) << bad;
}

TEST(Text, SplitKeepsEmptyPieces) {
  EXPECT_THAT(Split("a####b##", "##"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Split("", ','), ElementsAre(""));
}

TEST(Numbers, ConversionsSaturate) {
  EXPECT_EQ(ToInt(-2.9), -2);
  EXPECT_EQ(ToInt(1e30), kMaxInt);
  EXPECT_EQ(ToInt(-INFINITY), kMinInt);
  EXPECT_EQ(ToInt(NAN), 0);
  // A half goes to the even neighbour here, unlike in Format.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(SaturatingMul(kMaxInt, -2), kMinInt);
}

TEST(NameKey, LiteralsAndRunTimeTextsAgree) {
  EXPECT_EQ(NameKey("多重释放"), NameKey(std::string("多重")) + "释放");
  EXPECT_NE(NameKey("多重释放"), NameKey("多重"));
}

TEST(OrderedMap, KeepsTheOrderOfInsertion) {
  OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
  map.Set("c", 4);
  map.Remove("a");
  // The removed key comes back at the end and starts from 0, so the sum is 5 and not 7, whereas
  // Set left "c" in its place.
  map["a"] += 5;
  EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));
  EXPECT_THAT(map.Values(), ElementsAre(4, 3, 5));
}

}  // namespace
}  // namespace kalvor
