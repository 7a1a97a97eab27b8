/*
 * Joins two scenes through the run record. In the first the hero gives up a one-star skill, whose
 * key and time of teaching are stored; in the second the key is read back, the skill is returned
 * with two stars where the table has them, and both keys are forgotten.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "config/tables.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kTaughtSkillKey[] = "学徒招式";
constexpr char kTaughtXunKey[] = "学徒招式时间";

Task<> Teach(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const Skills teachable = OfOneStar(hero->GetAllSkills());
  if (teachable.empty()) {
    co_await Say("你没有可以授的1星武学...");
    co_return;
  }
  const SkillInstancePtr skill = co_await GameWindows::ShowSkillInstances("选择一个武学传授给学徒", teachable);
  if (!skill) {
    co_await Say("你改变了主意...");
    co_return;
  }

  // The skill leaves the hero below, so this key is all the second scene has to return it by.
  Run().SetKeyValue(kTaughtSkillKey, skill->Key);
  Run().SetKeyValue(kTaughtXunKey, ToText(Run().CurrentXun));
  hero->RemoveSkill(skill);
  co_await Dismiss(context);
  co_await Say("学徒感激地说：'多谢恩师指点！我一定会刻苦钻研，他日必有所成！'");
  co_await Say("学徒带着你传授的武学离开了...");
  AnnounceChange(hero);
}

}  // namespace

Task<> ExcludedApprenticeEvent(CommandContext context) {
  const int choice = co_await AskOrLeave(
      "你遇到一位精于研武学的学徒，他说：'我虽出身低贱，但一心向武。"
      "可教头却因我出身，不愿传授任何高深武学...'",
      {"传授武学", "离开"});
  co_await (choice == 0 ? Teach(context) : Say("你离开了..."));
}

Task<> ExcludedApprenticeReturnSkillEvent(CommandContext context) {
  const std::string key = Run().GetKeyValue(kTaughtSkillKey);
  // A skill without a second star comes back as it was.
  const int star = ConfigTables::Tables().TbSkills.Get(key, 2) ? 2 : 1;
  // An empty key means nothing was taught: no skill is given, yet the apprentice still leaves.
  const bool returned = !key.empty() && GiveSkill(*context.SourcePlayer, key, star);
  // Forgotten even if the skill could not be given, so one lesson is never repaid twice.
  ForgetKeys({kTaughtSkillKey, kTaughtXunKey});
  co_await Dismiss(context);
  if (returned)
    co_await Say("学徒感激地说：'多亏了您的指点，我已经完全掌握了这门武学，这是改良后的" + key + "，请您收下！'");
}

}  // namespace kalvor::Locations
