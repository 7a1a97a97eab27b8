// Map cards that steal, copy or trade up a skill. What they give never carries random triggers.
#include "commands/cards/card_commands.hpp"
#include "config/records/skills.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/random.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/game_windows.hpp"
#include "rules/map_player_logic.hpp"

namespace kalvor::CardCommands {
namespace {

// A map role gets most of its skills only when a battle copy is made of it.
std::vector<SkillInstancePtr> SkillsInBattle(const MapPlayer& role) {
  // The skills are filled in on the copy, so looking through a victim's skills leaves the role on
  // the map as it was.
  const MapPlayerPtr copy = MapPlayerFactory::CopyMapPlayer(role);
  BattleTeamLogic::SetRoleInfo(copy->Level, role.Key, copy);
  return copy->GetAllSkills();
}

// In percent.
int TheftChance(const MapPlayer& thief, const MapPlayer& victim) {
  constexpr int kLeadThatCounts = 6;  // From 20 to 80 percent.
  // SaturatingSub keeps the difference of two extreme attributes from wrapping round before it is
  // clamped.
  const int lead =
      SaturatingSub(thief.GetFinalAttribute(RoleProperty::Shenfa), victim.GetFinalAttribute(RoleProperty::Shenfa));
  // Every point of lead moves the chance by 5: a lead of 3 gives 65, while a lead of -10 is cut to
  // -6 and gives 20. Neither side can make a theft certain or hopeless.
  return 50 + 5 * std::clamp(lead, -kLeadThatCounts, kLeadThatCounts);
}

Task<bool> PunishThief(const MapPlayerPtr& thief) {
  // A tenth of the maximum, not of the health that is left, so a wounded thief pays as much as a
  // healthy one.
  const int damage = ToInt(static_cast<float>(thief->MaxHealth()) * 0.1f);
  MapPlayerLogic::ChangeHealth(thief, -damage);
  MapPlayerLogic::AnnounceChange(thief);
  return UITools::ShowMessageAsync(Format("偷取失败被发现，受到 {0} 点伤害！", damage));
}

// The victim keeps the skill, and a failed attempt spends the card too.
Task<bool> UseFeiLongTanYunShouCard(CommandContext context, CommandArgs args) {
  // A reference is enough here, since the coroutine holds its own copy of the context across the
  // awaits.
  const MapPlayerPtr& thief = context.SourcePlayer;
  if (!context.TargetLocation || !thief) co_return false;
  if (IsFree(context.TargetLocation)) co_return co_await FailAloud(args.Name(), "目标位置没有角色", "目标位置没有角色");
  const MapPlayerPtr victim = RoleOn(context.TargetLocation);
  if (!victim) co_return Fail(args.Name(), "目标角色不存在");
  // A null pick means that the victim has no skills even in its battle copy.
  const SkillInstancePtr skill = ToolsShared::GetRandomElement(SkillsInBattle(*victim));
  if (!skill) co_return co_await FailAloud(args.Name(), "目标角色没有技能", "目标角色没有技能可偷");

  // The upper bound of Range is exclusive, so the draw is 0 to 99. With a chance of 65 the draws 0
  // to 64 succeed and 65 to 99 are punished.
  if (EngineRandom::Range(0, 100) >= TheftChance(*thief, *victim)) co_return co_await PunishThief(thief);
  if (!thief->AddSkill(skill->Key, skill->Star, true, 0, 0)) co_return false;
  co_return co_await UITools::ShowMessageAsync("成功偷取了技能 " + skill->Key + "！");
}

Task<bool> UseCopyCard(CommandContext context, CommandArgs args) {
  if (!HasUser(context, args.Name())) co_return false;
  // Draws from the skills the role has on the map; unlike the theft, no battle copy is made to
  // find more.
  const SkillInstancePtr skill = ToolsShared::GetRandomElement(context.TargetPlayer->GetAllSkills());
  if (!skill) co_return Fail(args.Name(), "没有技能");
  if (!context.TargetPlayer->AddSkill(skill->Key, skill->Star, true, 0, 0)) co_return false;
  co_await UITools::ShowMessageAsync("生成了技能" + skill->Key + "的复制品");
  co_return true;
}

// One of the run's skills of the same type and star and the next rarity, or null.
const cfg::Skill* DrawUpgrade(const cfg::Skill& from) {
  // This vector is local, so striking out entries does not touch the run's own pool. From rarity 2
  // and star 1 there remain skills of rarity 3, star 1 and the same type; if none exists, the draw
  // yields null.
  std::vector<const cfg::Skill*> upgrades = GameRuntimeData::Instance().GetCanGetSkills();
  std::erase_if(upgrades, [&](const cfg::Skill* to) {
    return to->Rare != from.Rare + 1 || to->Star != from.Star || to->Type != from.Type;
  });
  return ToolsShared::GetRandomElement(upgrades);
}

Task<bool> UseSkillUpgradeCard(CommandContext context, CommandArgs) {
  const MapPlayerPtr& user = context.SourcePlayer;
  if (!user) co_return false;
  // A copy of the list, so that the filter below thins out what the window offers and not what the
  // user owns.
  std::vector<SkillInstancePtr> candidates = user->Skills;
  std::erase_if(candidates, [](const SkillInstancePtr& skill) { return skill->Star != 1; });
  if (candidates.empty()) co_return co_await RefuseAloud("包裹内没有1星技能！");

  const SkillInstancePtr chosen = co_await GameWindows::ShowSkillInstances("请选择一个1星技能进行升级", candidates);
  if (!chosen) co_return false;
  // Drawn before anything is removed: when no upgrade exists, the user keeps the chosen skill.
  const cfg::Skill* upgrade = DrawUpgrade(chosen->Data());
  if (!upgrade) co_return co_await RefuseAloud("没有可升级的技能！");

  // The old skill leaves before the new one is added; chosen is still needed afterwards for its
  // name in the message.
  user->RemoveSkill(chosen);
  user->AddSkill(upgrade->Key, upgrade->Star);
  co_return co_await UITools::ShowMessageAsync(
      Format("成功将{0}升级为{1}！", chosen->GetShowName(), upgrade->GetShowName()));
}

}  // namespace

void RegisterSkillCards(CommandManager& commands) {
  commands.Register({
      {"使用飞龙探云手", UseFeiLongTanYunShouCard},
      {"使用复制卡", UseCopyCard},
      {"使用技能升级卡", UseSkillUpgradeCard},
  });
}

}  // namespace kalvor::CardCommands
