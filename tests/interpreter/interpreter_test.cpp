/*
 * Tests how commands, conditions and stories are looked up by name and run, and what a refusal or
 * an error does to the rest. The fixture starts a small run and registers three commands: one that
 * succeeds, one that refuses, and one that waits a frame before it sets the hero's money. An
 * observer writes each call into `ran`, so a test can compare the calls made with their effects
 * and with the logged errors.
 */
#include <gmock/gmock.h>

#include "interpreter/command_manager.hpp"
#include "interpreter/condition_manager.hpp"
#include "interpreter/story_manager.hpp"
#include "support/small_run.hpp"
#include "support/tasks.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class InterpreterTest : public SmallRunTest {
 protected:
  InterpreterTest() {
    StartRun();
    commands.Register({
        {"通过", [](CommandContext, CommandArgs) { return Task<bool>(true); }},
        {"拒绝", [](CommandContext, CommandArgs) { return Task<bool>(false); }},
        {"等候", WaitThenPay},
    });
    commands.SetObserver([this](const CommandArgs& call) { ran.push_back(call.Describe()); });
  }

  // The parameters are taken by value because the coroutine goes on after its caller's expression
  // may have ended. The money changes only after the wait, which shows whether a list lets each
  // command finish.
  static Task<bool> WaitThenPay(CommandContext context, CommandArgs args) {
    co_await NextFrame();
    context.TargetPlayer->SetMoney(args.Int(0));
    co_return true;
  }

  bool RunList(const cfg::CommandList& list) { return Finish(commands.ExecuteCommand(CommandContext::Of(hero), list)); }

  CommandManager& commands = CommandManager::Instance();
  std::vector<std::string> ran;
};

TEST_F(InterpreterTest, AListRunsInOrderUpToItsFirstRefusal) {
  EXPECT_TRUE(RunList({}));
  EXPECT_TRUE(RunList({{"等候", {"7"}}, {"通过", {}}}));
  EXPECT_EQ(hero->Money(), 7);
  EXPECT_FALSE(RunList({{"拒绝", {}}, {"等候", {"8"}}}));
  // The trailing space makes this an unknown name, since names are matched exactly. It is logged
  // and ends the list like a refusal, but the observer does not hear of it.
  const ExpectLoggedError expected{"未找到Command对应的执行函数：通过 "};
  EXPECT_FALSE(RunList({{"通过 ", {}}, {"等候", {"9"}}}));
  EXPECT_THAT(ran, ElementsAre("等候(7)", "通过()", "拒绝()"));
  EXPECT_THAT(log.Errors(), ElementsAre("CommandManager:未找到Command对应的执行函数：通过 "));
}

TEST_F(InterpreterTest, AnErrorEndsTheListIsLoggedWithItsCallAndReachesTheCaller) {
  const ExpectLoggedError expected{"等候(七, x)"};
  // "七" is no integer for Int(0), so the error is raised after the frame's wait, inside the task.
  // The call is in `ran` all the same.
  EXPECT_THROW(RunList({{"等候", {"七", "x"}}, {"通过", {}}}), CommandError);
  EXPECT_THAT(ran, ElementsAre("等候(七, x)"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("等候(七, x)")));
}

TEST(CommandArgsTest, ReadsByPositionAndNeverPastTheEnd) {
  const CommandArgs args("给", {" -3 ", "0.5", "True"});
  EXPECT_EQ(args.Int(0), -3);
  EXPECT_EQ(args.Float(1), 0.5f);
  EXPECT_TRUE(args.Bool(2));
  // The fallback is for a missing argument only. Position 1 holds "0.5", so IntOr(1, 9) below
  // raises an error instead of giving 9.
  EXPECT_EQ(args.IntOr(3, 9), 9);
  EXPECT_EQ(args.From(1).size(), 2u);
  EXPECT_TRUE(args.From(7).empty());
  // Positions count from 0 in the code but from 1 in the messages.
  EXPECT_THAT([&] { args.Text(3); }, ThrowsMessage<CommandError>(HasSubstr("argument 4 is missing")));
  EXPECT_THAT([&] { args.IntOr(1, 9); }, ThrowsMessage<CommandError>(HasSubstr("argument 2 is not an integer")));
  EXPECT_THROW(args.Double(-1), CommandError);
}

TEST_F(InterpreterTest, ConditionsStopAtTheFirstFalseAndSeeTheCallersArgumentsLast) {
  // The caller's argument is added after the condition's own: "甲" with "乙" compares unequal, "甲"
  // with "甲" equal. The list uses both registered names, so each must lead to this function.
  const auto endsWith = [](const CommandArgs& args) { return args.Count() == 2 && args.Text(0) == args.Text(1); };
  ConditionManager::Instance().Register({{"末尾是", "EndsWith", endsWith}});
  const cfg::ConditionList list{{"末尾是", {"甲"}}, {"EndsWith", {"甲"}}};
  EXPECT_TRUE(ConditionExtension::IsConditionsTrue({}));
  EXPECT_FALSE(ConditionExtension::IsConditionsTrue(list, {"乙"}));
  EXPECT_TRUE(ConditionExtension::IsConditionsTrue(list, {"甲"}));
  const ExpectLoggedError expected{"未找到Condition对应的执行函数：无名"};
  // An unknown condition counts as false. Only the first name is logged, so the second is never
  // looked up.
  EXPECT_FALSE(ConditionExtension::IsConditionsTrue({{"无名", {}}, {"无姓", {}}}));
  EXPECT_THAT(log.Errors(), ElementsAre("ConditionManager:未找到Condition对应的执行函数：无名"));
}

TEST_F(InterpreterTest, AStoryPlaysEveryLineAndIsCountedUnlessItFails) {
  const ExpectLoggedError expected{"未找到Command对应的执行函数：", "Command 等候() failed"};
  // A leading "*" marks a command, with its arguments split at commas and empty ones kept. The
  // full-width "＊" is no such mark and belongs to the speaker's name. Unlike a list, a story goes
  // on after a refusal or an unknown name.
  const cfg::Story story{"初遇", {{"*拒绝", "a,,b"}, {"*", ""}, {"＊老者", "你来了"}, {"*等候", "5"}}};
  Finish(StoryManager::ExecuteCommand(story));
  EXPECT_THAT(ran, ElementsAre("拒绝(a, , b)", "等候(5)"));
  EXPECT_EQ(dialogs.Last().speaker, "＊老者");
  EXPECT_EQ(hero->Money(), 5);
  Finish(StoryManager::ExecuteCommand(story));
  EXPECT_EQ(Runtime().MapStories.At("初遇"), "2");

  const cfg::Story faulty{"残篇", {{"*等候", ""}, {"老者", "再会"}}};
  EXPECT_THROW(Finish(StoryManager::ExecuteCommand(faulty)), CommandError);
  EXPECT_FALSE(dialogs.Saw("再会"));
  EXPECT_FALSE(Runtime().MapStories.Contains("残篇"));
}

}  // namespace
}  // namespace kalvor
