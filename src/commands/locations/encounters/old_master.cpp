/*
 * Offers a choice between perfecting the hero's skills at the price of a later enemy, a pick of
 * talents, and a refusal. XiaoyaoziTeachingEvent selects the handler by answer index. The teaching
 * can stop early, with no skills or no consent, and then nothing is changed or concluded.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

Task<> AcceptTeaching(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const Skills skills = hero->GetAllSkills();
  if (skills.empty()) {
    co_await Say("你还没有任何技能可以接受传功。");
    co_return;
  }
  const std::string question = "接受传功将使你所有技能的词条达到最大值，但会在下旬引来一位特殊的敌人，是否继续？";
  if (!co_await UITools::ShowConfirmAsync(question, "接受", "放弃")) co_return;

  // Stores the current Xun as text, and only after he has agreed, so declining sets no enemy in
  // motion.
  Run().SetKeyValue("逍遥子传功时间", ToText(Run().CurrentXun));  // A trigger event sends the enemy.
  // Passing each skill's own star keeps its level and renews just the affixes. The loop runs over
  // the list fetched above, not over the one being changed.
  for (const SkillInstancePtr& skill : skills) RemakeSkill(*hero, skill, skill->Star, BestAffixes(4));
  co_await Say(
      "逍遥子将手按在你的头顶，一股浩瀚的内力涌入你的体内。\n"
      "你感觉所有武功都有了质的飞跃！\n但同时，你也感受到了一股若有若无的危险气息...");
  co_await Conclude(context);
}

Task<> AcceptRing(CommandContext context) {
  co_await Say("逍遥子取下手上的扳指递给你：\n'这枚扳指中蕴含着一些武学真意，你可以从中选择一个领悟。'");
  co_await OfferTalents("逍遥子接受扳指奖励");
  co_await Conclude(context);
}

Task<> Decline(CommandContext context) {
  co_await Say("你婉拒了逍遥子的好意。\n老者叹了口气，转身消失在夜色中。");
  co_await Conclude(context);
}

}  // namespace

Task<> XiaoyaoziTeachingEvent(CommandContext context) {
  enum { kTeaching, kRing, kIgnore };
  const int choice = co_await AskOrLeave(
      "你遇到了一位白发苍苍的老者，自称逍遥子。\n'老夫时日无多，想将毕生所学传授于人，不知你可愿意接受？'",
      {"接受传功(所有技能词条最大化，但会生成特殊敌人)", "接受扳指(获得一次天赋3选1机会)", "无视"});
  if (choice == kTeaching) co_await AcceptTeaching(context);
  if (choice == kRing) co_await AcceptRing(context);
  if (choice == kIgnore) co_await Decline(context);
}

}  // namespace kalvor::Locations
