/*
 * Checks how triggers split their value at commas and hand out the pieces as whole numbers, reals
 * or texts, and where a role's trigger and a skill's effect part ways on bad input.
 */
#include "config/trigger.hpp"

#include <gmock/gmock.h>

#include "engine/core/log.hpp"
#include "support/logged_errors.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(TriggerTest, SplitsItsArgumentsAndMendsALeadingPoint) {
  const Trigger trigger("A", "1,.5,,-.5");
  // A leading point gets its 0, but "-.5" is left alone and still reads as -0.5. Empty pieces are
  // kept, so later arguments do not move up.
  EXPECT_THAT(trigger.Argvs(), ElementsAre("1", "0.5", "", "-.5"));
  EXPECT_EQ(trigger.GetParamDouble(3), -0.5);
  EXPECT_EQ(trigger.ToDesc(), "A 1,.5,,-.5");
  // An empty value is one empty argument, not none.
  EXPECT_THAT(Trigger().Argvs(), ElementsAre(""));
}

TEST(TriggerTest, IntegersAreCutOffAndASkillEffectsAreNeverNegative) {
  const Trigger trigger("A", "3.7,-4.9, +2 ,臂力");
  const SkillEffectTrigger effect("A", trigger.Value);
  EXPECT_EQ(trigger.GetParamInt(0), 3);
  // Cut towards zero, so -4.9 gives -4 where rounding down would give -5. The skill effect turns
  // the same argument into 0.
  EXPECT_EQ(trigger.GetParamInt(1), -4);
  EXPECT_EQ(effect.GetParamInt(1), 0);
  EXPECT_EQ(effect.GetParamInt(2), 2);
  // A word in place of a number and an index past the end raise different errors.
  EXPECT_THROW(trigger.GetParamInt(3), FormatError);
  EXPECT_THROW(effect.GetParamInt(4), std::out_of_range);
  EXPECT_THROW(trigger.GetParamInt(-1), std::out_of_range);
}

TEST(TriggerTest, AMissingTextThrowsForARoleAndIsSpeltOutForASkill) {
  // Two arguments have the indexes 0 and 1, so asking for 2 is already one too many.
  EXPECT_THAT([] { Trigger("A", "a,b").GetParamString(2); },
              ThrowsMessage<std::out_of_range>(StrEq("trigger:A的参数个数配置错误,尝试获取第2个参数")));
  EXPECT_EQ(SkillEffectTrigger("A", "a,b").GetParamString(-1), "TriggerA错误的参数[-1]");
}

TEST(TriggerTest, ABadRealIsLoggedAndCountsAsZero) {
  std::vector<std::string> lines;
  // Collects the lines as well, because the order and the number of the messages are checked
  // below.
  const LogSubscription log([&](const LogMessage& message) { lines.push_back(message.text); });
  const ExpectLoggedError expected{"某个trigger的参数个数配置错误:A", "某个trigger的参数个数配置错误:B"};
  // An empty text and a missing argument end the same way: one logged line and the value 0, with
  // no exception.
  EXPECT_EQ(Trigger("A", "").GetParamDouble(0), 0);
  EXPECT_EQ(SkillEffectTrigger("B", "1").GetParamDouble(5), 0);
  EXPECT_THAT(lines, ElementsAre("某个trigger的参数个数配置错误:A", "某个trigger的参数个数配置错误:B"));
}

}  // namespace
}  // namespace kalvor
