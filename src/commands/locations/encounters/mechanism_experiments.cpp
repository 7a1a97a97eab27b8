/*
 * Runs two encounters through one flow: greeting, warning, fight, then either a choice of skill or
 * full healing. What differs between them sits in two Experiment constants, which the public
 * functions pass to Play. The pace of a won fight selects the praise, and with it the number of
 * skill copies. Declining ends the encounter early, without Conclude.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "config/records/skills.hpp"

namespace kalvor::Locations {
namespace {

struct Praise {
  int copies;
  const char* words;
};

// Some texts are format strings: praiseFrame takes the praise as {0}, taught takes the number of
// copies as {0} and the skill name as {1}. The praises stand from the most copies to the fewest,
// and PaceOf must yield an index from 0 to 2. A null wonKey means that a win is not recorded.
struct Experiment {
  const char* greeting;
  const char* warning;
  const char* automaton;
  const char* comfort;
  const char* praiseFrame;
  Praise praiseByPace[3];
  const char* wonKey = nullptr;
  Rarities skills;
  const char* taught;
};

constexpr Experiment kFirst{
    .greeting =
        "你遇到一位墨家弟子，他正在改进自己的机关人。\n"
        "'这个机关人的防御很强，但攻击还不够完善。不知阁下可愿意帮我测试一下？'",
    .warning = "墨家弟子说：'请小心，虽然机关人现在不会攻击，但如果测试时间太长，可能会失控！'",
    .automaton = "墨子机关",
    .comfort = "墨家弟子说：'没关系，至少我们知道防御系统运作正常。这些药可以帮你恢复。'",
    .praiseFrame = "墨家弟子惊喜地说：'{0}\n让我教你一些机关技巧作为谢礼。'",
    .praiseByPace = {{4, "太出色了！这么快就找到机关人的弱点！"},
                     {2, "不错的表现！"},
                     {1, "总算是成功了，虽然花了点时间。"}},
    .wonKey = "机关实验1",
    .skills = {.lowest = 1, .highest = 3},
    .taught = "你获得了{0}个{1}！",
};

// No wonKey here, so winning stores nothing. The rarity has a lower bound of 3 and no explicit
// upper one, and the top praise earns 3 copies instead of 4.
constexpr Experiment kSecond{
    .greeting =
        "你又遇到了那位墨家弟子，这次他的机关人看起来更加精妙。\n"
        "'多亏上次的测试，我对机关人做了不少改进。不知阁下可愿意再次帮我测试？'",
    .warning =
        "墨家弟子说：'这次的机关人更加完善，请一定要小心。\n"
        "它虽然依然不会主动攻击，但如果测试时间太长，可能会比上次更危险！'",
    .automaton = "高级墨子机关",
    .comfort =
        "墨家弟子说：'改良后的机关人果然更强了。\n"
        "不过没关系，至少我们知道防御系统运作正常。这些药可以帮你恢复。'",
    .praiseFrame = "墨家弟子兴奋地说：'{0}这次让我教你一些更深奥的机关技巧。'",
    .praiseByPace = {{3, "简直不可思议！这么快就找到了改良后机关人的弱点！"},
                     {2, "精彩的表现！比上次的机关人更强，但你依然做得很好！"},
                     {1, "虽然花了些时间，但能战胜改良后的机关人已经很了不起了。"}},
    .skills = {.lowest = 3},
    .taught = "墨家弟子说：'这次的测试数据更加珍贵！'\n你获得了{0}个{1}！",
};

Task<> Thank(MapPlayerPtr hero, const Experiment& experiment, Praise praise) {
  // Recorded before the skill window opens, so the win counts even when the hero picks nothing.
  if (experiment.wonKey) Run().SetKeyValue(experiment.wonKey, "1");
  co_await Say(Format(experiment.praiseFrame, praise.words));
  const cfg::Skill* skill =
      co_await PickSkillRecord(hero, "选择一个想要学习的技能", ObtainableSkills(1, experiment.skills));
  if (!skill) co_return;
  // Copies are given one by one at 1 star: pace index 0 in the first experiment calls this 4
  // times.
  for (int copy = 0; copy < praise.copies; ++copy) GiveSkill(*hero, skill->Key, 1);
  co_await Say(Format(experiment.taught, praise.copies, skill->GetShowName()));
}

// The reference is used after several suspensions, so it must outlive the whole coroutine. The two
// constants do, having static storage; a temporary would not.
Task<> Play(CommandContext context, const Experiment& experiment) {
  const MapPlayerPtr hero = context.SourcePlayer;
  if (co_await AskOrLeave(experiment.greeting, {"协助改造", "离开"}) != 0) {
    co_await Say("你婉拒了墨家弟子的请求。");
    co_return;
  }
  co_await Say(experiment.warning);
  const BattleResultInfo battle = co_await FightNewcomer(*hero, experiment.automaton);
  if (IsWon(battle)) {
    co_await Thank(hero, experiment, experiment.praiseByPace[PaceOf(battle)]);
  } else {
    co_await Say(experiment.comfort);
    // Losing heals him fully and still concludes the encounter.
    hero->Health = hero->MaxHealth();
  }
  co_await Conclude(context);
}

}  // namespace

Task<> MechanicalExperiment1(CommandContext context) { return Play(std::move(context), kFirst); }

Task<> MechanicalExperiment2(CommandContext context) { return Play(std::move(context), kSecond); }

}  // namespace kalvor::Locations
