// A role's money, experience, health and inner force.
#include "commands/general/general_commands.hpp"
#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/core/random.hpp"
#include "rules/map_player_logic.hpp"

namespace kalvor::GeneralCommands {
namespace {

using MapPlayerLogic::ChangeExp;
using MapPlayerLogic::ChangeHealth;
using MapPlayerLogic::ChangeMaxHealth;
using MapPlayerLogic::ChangeMoney;
using Rule = void (*)(const MapPlayerPtr& role, int value);

// Saturates the sum first, then caps it at MaxMp and last lifts it to 0, so a huge change can't
// wrap around and the result is never negative. With Mp 30 and a maximum of 50, +40 gives 50 and
// -40 gives 0.
void ChangeMp(const MapPlayerPtr& role, int value) {
  role->Mp = std::max(0, std::min(SaturatingAdd(role->Mp, value), role->MaxMp()));
}

// Takes the loss as a positive number, so ChangeByRandomAmount can use it like a gain and print
// the amount without a minus sign.
void LoseMoney(const MapPlayerPtr& role, int value) { ChangeMoney(role, SaturatingSub(0, value)); }

// (amount)
template <Rule change>
Task<bool> ChangeBy(CommandContext context, CommandArgs args) {
  // The sign of the argument decides between gain and loss.
  change(context.SourcePlayer, args.Int(0));
  // A rule returns nothing, so the command succeeds whatever the rule did.
  co_return true;
}

// (base, level coefficient). The message has the amount drawn, before any trigger scales a gain.
CommandFunc ChangeByRandomAmount(Rule change, std::string_view message) {
  // The closure copies the view and not its text, so the message must outlive the registered
  // command. String literals do.
  return [=](CommandContext context, CommandArgs args) {
    const MapPlayerPtr& role = context.SourcePlayer;
    const auto base = static_cast<float>(args.Int(0));
    // With base 100, coefficient 0.1 and level 5 this is (0.5 + 1) * 100 = 150, and the draw below
    // then lands between about 120 and 180.
    const int typical = ToInt((args.Float(1) * static_cast<float>(role->Level) + 1) * base);
    const int amount = FloorToInt(EngineRandom::Range(0.8f, 1.2f) * static_cast<float>(typical));
    change(role, amount);
    return UITools::ShowMessageAsync(Format(message, role->PlayerName, amount));
  };
}

// Hands the current balance to ChangeMoney as an ordinary gain: a role with 300 is given 300 more.
Task<bool> DoubleMoney(CommandContext context, CommandArgs) {
  ChangeMoney(context.SourcePlayer, context.SourcePlayer->Money());
  co_return true;
}

// (fraction of the maximum). Despite the command's name, 0.2 is a fifth.
Task<bool> ChangeHpPct(CommandContext context, CommandArgs args) {
  // A negative fraction takes health away. The floor rounds towards the lower number: with a
  // maximum of 99, 0.2 gives 19 and -0.2 takes 20.
  const MapPlayerPtr& role = context.SourcePlayer;
  ChangeHealth(role, FloorToInt(args.Float(0) * static_cast<float>(role->MaxHealth())));
  co_return true;
}

// Asks for exactly the missing health, so 40 of 100 becomes a change of 60.
Task<bool> Rest(CommandContext context, CommandArgs) {
  const MapPlayerPtr& role = context.SourcePlayer;
  ChangeHealth(role, SaturatingSub(role->MaxHealth(), role->Health));
  kLogger.Info("玩家{0}休息了", role->PlayerName);
  co_return true;
}

int AttributeOf(const MapPlayer& role, const std::string& word) {
  return role.GetFinalAttribute(EnumExtensions::ConvertToRoleProperty(word));
}

// (base, attribute)
Task<bool> AddExpWithBuildingLevelAndAttribute(CommandContext context, CommandArgs args) {
  const MapPlayerPtr& role = context.SourcePlayer;
  // The level is added to the base and does not multiply it.
  const int base = SaturatingAdd(args.Int(0), role->Level);
  // The bonus grows with the square root, so high attributes add less and less: 25 gives 1.5 and
  // 100 gives 2. Base 50 at level 10 with attribute 100 yields 60 * 2 = 120.
  const double coefficient = std::sqrt(AttributeOf(*role, args.Text(1))) * 0.1 + 1;
  const int exp = ToInt(coefficient * base);
  kLogger.Info("玩家{0}获得了{1}经验,属性加成系数{2}", role->PlayerName, exp, coefficient);
  ChangeExp(role, exp);
  co_return true;
}

// (base, attribute)
Task<bool> AddMoneyWithBuildingLevelAndAttribute(CommandContext context, CommandArgs args) {
  const MapPlayerPtr& role = context.SourcePlayer;
  const int base = SaturatingAdd(args.Int(0), role->Level);
  // Unlike the experience above, this grows in a straight line: attribute 50 gives a factor of 2
  // and 100 gives 3, so a base of 60 yields 120 or 180.
  const float coefficient = static_cast<float>(AttributeOf(*role, args.Text(1))) * 0.02f + 1;
  const int money = ToInt(coefficient * static_cast<float>(base));
  kLogger.Info("玩家{0}获得了{1}金钱,属性加成系数{2}", role->PlayerName, money, coefficient);
  ChangeMoney(role, money);
  co_return true;
}

}  // namespace

// ChangeBy is a separate coroutine for each rule, while ChangeByRandomAmount runs here, at
// registration, and returns a closure that keeps its rule and message.
void RegisterResources(CommandManager& commands) {
  commands.Register({
      {"改变金钱", ChangeBy<ChangeMoney>},
      {"获得随机金钱", ChangeByRandomAmount(ChangeMoney, "{0}获得了{1}金钱")},
      {"失去随机金钱", ChangeByRandomAmount(LoseMoney, "{0}失去了{1}金钱")},
      {"获得随机经验", ChangeByRandomAmount(ChangeExp, "{0}获得了{1}经验")},
      {"金钱翻倍", DoubleMoney},
      {"改变生命值", ChangeBy<ChangeHealth>},
      {"改变生命值百分比", ChangeHpPct},
      {"改变内力值", ChangeBy<ChangeMp>},
      {"改变最大生命值", ChangeBy<ChangeMaxHealth>},
      {"休息", Rest},
      {"增加经验_玩家等级_属性", AddExpWithBuildingLevelAndAttribute},
      {"增加金钱_玩家等级_属性", AddMoneyWithBuildingLevelAndAttribute},
  });
}

}  // namespace kalvor::GeneralCommands
