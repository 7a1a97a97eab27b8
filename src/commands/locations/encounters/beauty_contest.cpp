/*
 * Lets the hero side with one of three quarrelling beauties, and fight the other two, or claim the
 * title and fight all three. Both fights end in Conclude, won or lost, while ignoring the quarrel
 * skips it.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

struct Beauty {
  const char* name;
  const char* rivals;  // The other two, who fight as one role.
};

// In the order of the menu, whose choice is the index here.
constexpr Beauty kBeauties[] = {{"甲美人", "美人BC"}, {"乙美人", "美人AC"}, {"丙美人", "美人AB"}};

Task<> Support(CommandContext context, Beauty beauty) {
  co_await Say("其他两位美人勃然大怒：'好个狗腿子，看我们怎么收拾你！'");
  // Only a win earns thanks; a loss goes straight on to the end of the scene.
  if (IsWon(co_await FightNewcomer(*context.SourcePlayer, beauty.rivals))) {
    co_await Say(Format("{0}欣喜地说：'多谢公子替我出头！'\n其他两位美人悻悻离去。", beauty.name));
  }
  co_await Conclude(context);
}

Task<> Boast(CommandContext context) {
  co_await Say("三位美人闻言大怒：'好大的狂妄！'");
  const bool won = IsWon(co_await FightNewcomer(*context.SourcePlayer, "美人ABC"));
  co_await Say(won ? "三位美人惊讶地说：'没想到阁下不仅美貌，实力也如此出众...'\n" : "三位美人冷笑道：'不自量力！'");
  co_await Conclude(context);
}

}  // namespace

Task<> BeautyContestEvent(CommandContext context) {
  // With three beauties these are 3 and 4, so a new beauty needs its own option before them.
  enum { kBoast = std::ssize(kBeauties), kIgnore };
  const int choice = co_await AskOrLeave(
      "你遇到三位美人正在争论谁更美丽。\n"
      "甲美人冷若冰霜，气质出尘。\n乙美人明艳动人，风情万种。\n丙美人温婉可人，楚楚动人。",
      {"支持甲美人", "支持乙美人", "支持丙美人", "宣称自己最美", "无视"});
  if (choice < kBoast) co_await Support(context, kBeauties[choice]);
  if (choice == kBoast) co_await Boast(context);
  if (choice == kIgnore) co_await Say("你选择避开这场纷争...");
}

}  // namespace kalvor::Locations
