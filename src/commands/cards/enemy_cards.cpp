// Map cards that call up, remove or change single roles.
#include "commands/cards/card_commands.hpp"
#include "config/records/roles.hpp"
#include "data/dialogs.hpp"
#include "data/map_player_factory.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "rules/battle_result_logic.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::CardCommands {
namespace {

constexpr const char* kFightCardEnemies[] = {"江湖刀客", "黑风匪徒", "武馆学徒", "夜行贼",   "土匪",    "镖师",
                                             "拳师",     "杀手",     "毒道人",   "金刚拳僧", "沧溟道人"};
constexpr char kUnarmed[] = "你怎么能对手无寸铁的小人儿下手呢！";

// Elites, and any gatekeeper, whose defeat the run needs.
bool StandsFirm(const MapPlayer& role) { return role.Data().RoleType == RoleType::EliteEnemy || role.IsGatekeeper(); }

// Puts a random enemy from the list on a free cell, one level above the user: level 7 meets level
// 8. The hero's own cell is refused too, because IsFree counts him.
Task<bool> UseFightCard(CommandContext context, CommandArgs args) {
  if (!IsAimed(context, args.Name())) co_return false;
  if (!IsFree(context.TargetLocation)) co_return Fail(args.Name(), "地点上有其他角色");

  const std::string key = ToolsShared::GetRandomElement(kFightCardEnemies);
  const MapPlayerPtr enemy =
      MapPlayerFactory::CreateMapPlayer(key, context.TargetLocation->Position, MapPlayer::Type::MapEnemy,
                                        SaturatingAdd(context.TargetPlayer->Level, 1), key);
  enemy->IsClockwise = true;
  co_await MapGameManager::Instance().SpawnEnemy(enemy);
  co_await UITools::ShowMessageAsync("生成了一个" + key);
  co_return true;
}

// Clears the cell and its neighbours. The period's money suffers however many it removes.
Task<bool> UseRemoveFightCard(CommandContext context, CommandArgs args) {
  if (!IsAimed(context, args.Name())) co_return false;
  // A bound of 2 reaches one step, as the bound is one more than the distance covered. RoleOn
  // yields a single role for each cell, so one card removes at most one enemy from each.
  for (const LocationInstance* cell : MapGameManager::MapInstance().GetLocationDistance(*context.TargetLocation, 2)) {
    const MapPlayerPtr role = RoleOn(cell);
    if (!role || role->IsPlayer()) continue;
    // Asked before StandsFirm, so a peaceful figure gets the message about the unarmed even if it
    // would also stand firm. Neither case ends the loop; the remaining cells are still handled.
    if (!role->NeedsBattle()) {
      co_await UITools::ShowMessageAsync(kUnarmed);
    } else if (StandsFirm(*role)) {
      co_await UITools::ShowMessageAsync("精英怪无法被移除");
    } else {
      co_await MapGameManager::Instance().DestroyEnemy(role);
      co_await UITools::ShowMessageAsync("移除了一个敌人");
    }
  }
  // Comes after the loop and depends on nothing in it. Once aimed, the card counts as used even if
  // nobody was removed.
  MapGameManager::GameData().AddXunTrigger(Trigger("金钱收益百分比", "-20"));
  co_return true;
}

// Pays what beating the enemy would have. On an empty cell the card is wasted.
Task<bool> UseChaiJueCard(CommandContext context, CommandArgs args) {
  if (!IsAimed(context, args.Name())) co_return false;
  if (IsFree(context.TargetLocation)) co_return true;
  // The cell is not free here, so null means that the hero stands on it alone. That is a failure
  // and keeps the card, unlike the empty cell above.
  const MapPlayerPtr victim = RoleOn(context.TargetLocation);
  if (!victim) co_return Fail(args.Name(), "目标角色不存在");
  if (!victim->NeedsBattle()) co_return co_await RefuseAloud(kUnarmed);
  if (StandsFirm(*victim)) co_return co_await RefuseAloud("这样强大的敌人是你无法处决的！");

  // The reference stays valid across the awaits below, because the context is a by-value parameter
  // and lives as long as the coroutine.
  const MapPlayerPtr& user = context.TargetPlayer;
  // Both amounts are worked out before either is paid, so the experience gained cannot change the
  // user that the money is reckoned from. The victim is removed last.
  const int exp = BattleResultLogic::CalculateExp(victim->Level, user);
  const int money = BattleResultLogic::CalculateMoney(victim->Level, user);
  MapPlayerLogic::ChangeExp(user, exp);
  MapPlayerLogic::ChangeMoney(user, money);
  co_await UITools::ShowMessageAsync(Format("获得经验{0} 金钱{1}", exp, money));
  co_await MapGameManager::Instance().DestroyEnemy(victim);
  co_return true;
}

// Raises whichever role RoleOn finds, enemy or not, and needs no user. The hero cannot be raised
// this way, since RoleOn passes over him.
Task<bool> UseLevelUpCard(CommandContext context, CommandArgs args) {
  if (!context.TargetLocation) co_return false;
  const MapPlayerPtr role = RoleOn(context.TargetLocation);
  if (!role) co_return Fail(args.Name(), "地点上没有角色");
  role->LevelUp();
  co_return co_await UITools::ShowMessageAsync(role->PlayerName + "升级了");
}

// Moves as many points as the user has Wuxing. Without an enemy on the cell the card is wasted.
Task<bool> UseCuoLuanCard(CommandContext context, CommandArgs) {
  // The points come from the source role and not from the target role that other cards use. If it
  // or the cell is missing, the card is refused without a log entry.
  if (!context.TargetLocation || !context.SourcePlayer) co_return false;
  if (!MapGameManager::MapInstance().HasEnemyInLocation(context.TargetLocation->Position)) co_return true;
  const MapPlayerPtr enemy = RoleOn(context.TargetLocation);
  if (!enemy || enemy->PlayerType() != MapPlayer::Type::MapEnemy) co_return co_await RefuseAloud("该角色不是敌人");

  std::vector<RoleProperty> attributes(std::begin(kAttributes), std::end(kAttributes));
  // The labels are made while the list is still complete and in the same order, so the chosen
  // index fits both.
  std::vector<std::string> words = Transform(attributes, &MapPlayer::GetAttrString);
  const RoleProperty from = attributes.at(co_await UITools::ShowSelectionsAsync("选择属性", words));
  // Taking the chosen attribute out makes sure that the random one differs from it.
  std::erase(attributes, from);
  const RoleProperty to = ToolsShared::GetRandomElement(attributes);

  // The loss is capped by what the enemy has: a Wuxing of 12 against an attribute of 8 moves 8
  // points. The same number is taken from one attribute and added to the other.
  const int points =
      std::min(context.SourcePlayer->GetFinalAttribute(RoleProperty::Wuxing), enemy->GetFinalAttribute(from));
  // Negates the points in a way that cannot overflow, even for the lowest int.
  enemy->AdjustAttribute(from, SaturatingSub(0, points));
  enemy->AdjustAttribute(to, points);
  co_return co_await UITools::ShowMessageAsync(Format("{0}的{1}降低了{3}，{2}增加了{3}", enemy->PlayerName,
                                                      MapPlayer::GetAttrString(from), MapPlayer::GetAttrString(to),
                                                      points));
}

// A card that is spent without any effect.
Task<bool> UseDeathPledgeCard(CommandContext, CommandArgs) { co_return true; }

}  // namespace

void RegisterEnemyCards(CommandManager& commands) {
  commands.Register({
      {"使用战斗卡", UseFightCard},
      {"使用移除战斗卡", UseRemoveFightCard},
      {"使用处决卡", UseChaiJueCard},
      {"使用角色升级卡", UseLevelUpCard},
      {"使用错乱卡", UseCuoLuanCard},
      {"使用死亡赌约", UseDeathPledgeCard},
  });
}

}  // namespace kalvor::CardCommands
