/*
 * Offers three ways to reforge skills and one way to leave. LeisurelyOuyezi uses the answer as an
 * index into a table of coroutines with one shared signature, and their bool decides whether the
 * encounter is concluded. The handlers look for candidates and a fitting record before they take
 * anything, so a refusal costs the hero nothing.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"
#include "config/tables.hpp"

namespace kalvor::Locations {
namespace {

// Each way of reforging yields whether the smith has done with the hero. After a refusal he waits for another try.

constexpr char kNothingFits[] = "转换失败，没有合适的技能可以转换。";

// A 1-star skill needs a 2-star record under the same key, a 2-star skill at least one 3-star
// variant. Skills of other stars do not qualify.
bool HasNextStar(const SkillInstance& skill) {
  if (skill.Star == 1) return ConfigTables::Tables().TbSkills.Get(skill.Key, 2) != nullptr;
  return skill.Star == 2 && !MapPlayerLogic::GetStar3Variants(skill.Key, 3).empty();
}

Task<bool> RaiseStar(MapPlayerPtr hero) {
  Skills candidates = hero->EquippedSkills;
  std::erase_if(candidates, [](const SkillInstancePtr& skill) { return !HasNextStar(*skill); });
  if (candidates.empty()) co_return co_await RefuseAloud("你没有可以升级的技能。");
  const SkillInstancePtr skill = co_await GameWindows::ShowSkillInstances("选择一个要升级的技能", candidates);
  // Closing the window costs nothing, yet yields true, so the encounter is concluded.
  if (!skill) co_return true;

  // Pay only once a skill is chosen: the window can be closed.
  ChangeMoney(hero, -(hero->Money() / 2));
  // The unequipped skills are the other part of the price. The candidates came from the equipped
  // ones, so the chosen skill is not among those removed.
  hero->RemoveUnEquippedSkill();
  if (skill->Star == 1) {
    RemakeSkill(*hero, skill, 2, kRandomAffixes);
  } else {
    co_await MapPlayerLogic::ShowStar3SkillSelect(hero, skill->Key, 3, {skill});
  }
  co_await Say("你的" + skill->GetShowName() + "提升了一个星级！");
  co_return true;
}

Task<bool> ConvertBag(MapPlayerPtr hero) {
  // A copy, because the loop below removes skills from the hero while walking this list.
  Skills bag = hero->Skills;
  std::erase_if(bag, [&](const SkillInstancePtr& skill) { return hero->IsSkillEquipped(skill); });
  if (bag.empty()) co_return co_await RefuseAloud("你没有任何未装备的技能。");
  int rarest = 0;
  for (const SkillInstancePtr& skill : bag) rarest = std::max(rarest, skill->Data().Rare);
  // One record serves the whole bag: its star comes from the first skill, its rarity stays below
  // the rarest. Rarities 1, 3 and 2 give a ceiling of 2, and three skills become three copies of
  // the same one.
  const cfg::Skill* record =
      ToolsShared::GetRandomElement(ObtainableSkills(bag.front()->Star, {.highest = rarest - 1}));
  if (!record) co_return co_await RefuseAloud(kNothingFits);

  for (const SkillInstancePtr& skill : bag) {
    hero->RemoveSkill(skill);
    GiveSkill(*hero, record->Key, record->Star, kRandomAffixes);
  }
  co_await Say("你的所有未装备技能都变成了" + record->GetShowName() + "！");
  co_return true;
}

Task<bool> ConvertEquipped(MapPlayerPtr hero) {
  const SkillInstancePtr skill = ToolsShared::GetRandomElement(hero->EquippedSkills);
  if (!skill) co_return co_await RefuseAloud("你没有任何已装备的技能。");
  // Looked up before the old skill is removed, so he keeps it when nothing fits.
  const cfg::Skill* record = ToolsShared::GetRandomElement(ObtainableSkills(skill->Star, OneRarerThan(*skill)));
  if (!record) co_return co_await RefuseAloud(kNothingFits);

  hero->RemoveSkill(skill);
  GiveSkill(*hero, record->Key, record->Star);
  co_await Say("你的" + skill->GetShowName() + "转换成了" + record->GetShowName() + "！");
  co_return true;
}

Task<bool> Leave(MapPlayerPtr) {
  co_await Say("欧冶子继续悠闲地品着茶，仿佛什么都没发生过。");
  co_return true;
}

}  // namespace

Task<> LeisurelyOuyezi(CommandContext context) {
  // The order must match the option texts below, since the answer indexes this table directly.
  // Leave takes a hero it does not use just to fit the signature.
  static constexpr Task<bool> (*kAnswers[])(MapPlayerPtr) = {RaiseStar, ConvertBag, ConvertEquipped, Leave};
  const int choice = co_await AskOrLeave(
      "你遇到了传说中的锻造大师欧冶子，他正悠闲地坐在路边品茶。\n'年轻人，要不要让我帮你重铸一下武功？'",
      {"移除所有未装备技能并支付一半金钱，将一个已装备的指定技能升星", "将所有未装备技能转换为同一个技能",
       "随机转换一个已装备技能", "离开"});
  if (co_await kAnswers[choice](context.SourcePlayer)) co_await Conclude(context);
}

}  // namespace kalvor::Locations
