/*
 * Tells a story in three meetings around one special skill. The first can grant it and sets the
 * progress key to 1, the second can raise its star and set the key to 2, and the third demands a
 * star above 1 before it offers a 3-star form and a trial. Other answers give attribute points or
 * fuse 1-star skills instead. RemakeSkill reports whether it worked, and several handlers use that
 * to choose between concluding and a refusal that leaves the encounter open.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "config/records/skills.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kSwordSkill[] = "剑廿叁";
constexpr char kProgressKey[] = "宝剑之谜";
constexpr char kNothingToRaise[] = "宝剑沉默了片刻：'你身上没有我能这样提升的武学。'";

// The caller names the record field to compare: the second meeting matches Key, the third
// OriginSkill, so there a skill under another key can match too. Yields the first match, or null
// when there is none.
SkillInstancePtr FirstSkill(const MapPlayer& hero, std::string cfg::Skill::* field) {
  for (const SkillInstancePtr& skill : hero.GetAllSkills()) {
    if (skill->Data().*field == kSwordSkill) return skill;
  }
  return nullptr;
}

// ---- The first meeting

Task<> PickUp(CommandContext context) {
  GiveSkill(*context.SourcePlayer, kSwordSkill, 1, BestAffixes(3));
  co_await Say("获得了一个特殊技能:剑廿叁");
  Run().SetKeyValue(kProgressKey, "1");
  BeginStoryTask({.TaskId = "神秘的宝剑",
                  .TaskName = "<color=#0000cc>神秘的宝剑</color>",
                  .TaskDesc = "<size=24>携带特殊技能进行战斗，也许会发生什么新的事情 {0}/3</size>",
                  .TaskDescKeys = {"skillCnt:剑廿叁"}});
  co_await Conclude(context);
}

Task<> FuseOne(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const SkillInstancePtr skill = co_await GameWindows::ShowSkillInstances("选择一个技能进行熔铸，熔铸后的技能将变为2星",
                                                                          OfOneStar(hero->GetAllSkills()));
  // Two failures meet in the else branch: a closed window gives no skill and no words, while a
  // skill that cannot be remade gets the sword's refusal. Neither concludes the encounter.
  if (skill && RemakeSkill(*hero, skill, 2, kNoAffixes)) {
    co_await ConcludeWith(context, "你的" + skill->Key + "技能升级了。");
  } else {
    if (skill) co_await Say(kNothingToRaise);
    AnnounceChange(hero);
  }
}

Task<> WalkPast(CommandContext context) {
  MapPlayer& hero = *context.SourcePlayer;
  const RoleProperty attribute = LeadingAttribute(hero);
  // A fifth of the final value: 25 gives 5.
  const int gain = ToInt(hero.GetFinalAttribute(attribute) * 0.2);
  hero.AdjustAttribute(attribute, gain);
  return ConcludeWith(context, Format("你的{0}属性增加了{1}点。", attribute, gain));
}

// ---- The second meeting

Task<> Oblige(CommandContext context) {
  MapPlayer& hero = *context.SourcePlayer;
  const SkillInstancePtr skill = FirstSkill(hero, &cfg::Skill::Key);
  // The sword stays, so that the hero can come back for one of its other gifts.
  if (!skill || !RemakeSkill(hero, skill, skill->Star + 1, BestAffixes(4))) return Say(kNothingToRaise);
  // Reached only after the remake succeeded, so a refusal leaves the progress where it was.
  Run().SetKeyValue(kProgressKey, "2");
  // The star in the text is the old one plus one, which relies on `skill` still holding its former
  // star after the remake.
  return ConcludeWith(context,
                      Format("宝剑发出满意的声音：'不错，不错！'\n你的特殊技能升级为{0}星！", skill->Star + 1));
}

Task<> FuseBag(CommandContext context) {
  MapPlayer& hero = *context.SourcePlayer;
  int fused = 0;
  for (const SkillInstancePtr& skill : OfOneStar(hero.Skills)) {
    // Counts successes only: of three 1-star skills, one that cannot be remade leaves the reported
    // number at 2.
    if (RemakeSkill(hero, skill, 2, kRandomAffixes)) ++fused;
  }
  return ConcludeWith(context, Format("宝剑发出嗡鸣：'熔铸大成！'\n你的{0}个1星技能全部升级为2星！", fused));
}

Task<> Snub(CommandContext context) {
  MapPlayer& hero = *context.SourcePlayer;
  const RoleProperty attribute = LeadingAttribute(hero);
  // Rounded up, so 21 gives 7 where the exact share is 6.3.
  const int gain = CeilToInt(static_cast<float>(hero.GetFinalAttribute(attribute)) * 0.3f);
  hero.AdjustAttribute(attribute, gain);
  // The attribute is read again after the change, so the current value shown includes the gain.
  return ConcludeWith(context, Format("宝剑发出不满的声音：'哼，愚昧！'\n但你的{0}属性仍然增加了{1}点（当前值：{2}）。",
                                      attribute, gain, hero.GetFinalAttribute(attribute)));
}

// ---- The third meeting

Task<> Awaken(MapPlayerPtr hero, SkillInstancePtr skill) {
  const SkillInstancePtr variant = co_await MapPlayerLogic::ShowStar3SkillSelect(hero, skill->Key, 3, {skill});
  if (!variant) co_return;  // It has no higher form.
  // The chosen form is remade at its own 3 stars to give it the best affixes.
  RemakeSkill(*hero, variant, 3, BestAffixes(5));
  co_await Say("一股强大的力量从宝剑中涌入你的体内。\n你的" + variant->GetShowName() + "提升为3星！");
}

Task<> OfferTrial(CommandContext context) {
  const int choice = co_await AskOrLeave(
      "宝剑继续说道：'不过，如果你想要完全掌握我的力量，\n"
      "还需要接受最后的试炼。\n当然，这并非强求，由你自己决定。'",
      {"接受最终试炼(触发重要分支事件)", "婉拒试炼"});
  if (choice == 0) {
    co_await Say("宝剑发出嗡鸣：'很好，你的选择不会让你失望。\n准备好接受试炼吧！'");
    // Set only when he accepts. Both answers conclude the encounter, so the key is what remains of
    // the decision.
    Run().SetKeyValue("宝剑试炼", "1");
    co_await ConcludeWith(context, "你感觉到一股神秘的力量笼罩着你，\n似乎在未来的某个时刻，会迎来重要的考验...");
  } else {
    co_await ConcludeWith(context, "宝剑平静地说：'这也是一种选择。\n就这样吧，希望你能善用这份力量。'");
  }
}

}  // namespace

Task<> SwordMystery(CommandContext context) {
  enum { kPickUp, kFuse, kIgnore };
  const int choice = co_await AskOrLeave("你遇到了一把会说话的宝剑，你想如何应对？", {"拾取", "熔铸", "无视"});
  if (choice == kPickUp) co_await PickUp(context);
  if (choice == kFuse) co_await FuseOne(context);
  if (choice == kIgnore) co_await WalkPast(context);
}

Task<> SwordMystery2(CommandContext context) {
  enum { kOblige, kFuse, kIgnore };
  const int choice =
      co_await Ask("那把会说话的宝剑又出现了，这次它显得更加兴奋：'年轻人，我看你骨骼惊奇，不如...'",
                   {"满足宝剑要求(特殊技能升星)", "熔铸所有1星技能(所有1星技能升星)", "无视(最高属性+30%)"});
  if (choice == kOblige) co_await Oblige(context);
  if (choice == kFuse) co_await FuseBag(context);
  if (choice == kIgnore) co_await Snub(context);
}

Task<> SwordMystery3(CommandContext context) {
  const SkillInstancePtr skill = FirstSkill(*context.SourcePlayer, &cfg::Skill::OriginSkill);
  // The star is tested only once a skill was found. Missing it or holding it at 1 star ends the
  // meeting without Conclude, as the words about coming back suggest.
  if (!skill || skill->Star <= 1) {
    co_await Say("宝剑发出失望的声音：'你还没有完全掌握我的力量，\n等你的特殊技能达到2星再来吧...'");
    co_return;
  }
  co_await Say("宝剑发出欣喜的声音：'你终于来了！\n这段时间的磨练让我确信你就是最适合继承我力量的人。'");
  // Awaiting this first keeps the trial after the skill choice. The trial is offered even when
  // Awaken returns without a new form.
  co_await Awaken(context.SourcePlayer, skill);
  co_await OfferTrial(context);
}

}  // namespace kalvor::Locations
