// Rewards that grow with the level, and the broadcast that hands out several at once.
#include <optional>

#include "commands/general/general_commands.hpp"
#include "data/dialogs.hpp"
#include "engine/core/random.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules/game_windows.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::GeneralCommands {
namespace {

struct Gain {
  const char* word;
  float (MapPlayer::*ratio)() const;
  void (*change)(const MapPlayerPtr& role, int value);
};

constexpr Gain kExp{"经验", &MapPlayer::GetExpBenefitRatio, MapPlayerLogic::ChangeExp};
constexpr Gain kMoney{"金钱", &MapPlayer::GetMoneyBenefitRatio, MapPlayerLogic::ChangeMoney};

// The arguments at `index` and after it are a coefficient of the level and a base.
float AtLevel(const CommandArgs& args, int index, int level) {
  const float coefficient = args.Float(index);
  return coefficient * static_cast<float>(level) + args.Float(index + 1);
}

// The hero receives it, though the ratio and the name in the returned text are the source role's.
std::string Grant(const Gain& gain, const MapPlayer& source, const CommandArgs& args) {
  const MapPlayerPtr hero = MapGameManager::CurrentPlayer();
  const int plain = FloorToInt(AtLevel(args, 0, hero->Level));
  const int amount = FloorToInt(static_cast<float>(plain) * (source.*gain.ratio)());
  gain.change(hero, amount);
  return Format("{0}获得了{1}{2}", source.PlayerName, amount, gain.word);
}

// (coefficient, base)
template <const Gain& gain>
Task<bool> Reward(CommandContext context, CommandArgs args) {
  co_return co_await UITools::ShowMessageAsync(Grant(gain, *context.SourcePlayer, args));
}

template <const Gain& gain>
Task<bool> RewardPop(CommandContext context, CommandArgs args) {
  UITools::PopInfo(Grant(gain, *context.SourcePlayer, args));
  co_return true;
}

// The arguments from `index` on are tags, coefficient and offset. Finding none is logged.
std::vector<const cfg::BonusCollection*> FindBonuses(const MapPlayer& role, const CommandArgs& args, int index) {
  const int level = FloorToInt(AtLevel(args, index + 1, role.Level) * role.GetBonusPackageBenefitRatio());
  return BonusLogic::GetBonus(args.Text(index), level);
}

// On success the role's LastGetBonus names what it got.
Task<bool> GrantRandomBonus(MapPlayerPtr role, CommandArgs args, int index) {
  const cfg::BonusCollection* collection = ToolsShared::GetRandomElement(FindBonuses(*role, args, index));
  if (!collection) co_return false;
  const cfg::BonusSelectItem* item = BonusLogic::RandomOneBonus(*collection);
  const BonusPtr bonus = item ? BonusLogic::ToBonusIns(*item, role) : nullptr;
  if (!bonus) co_return Refuse(kLogger, args.Name() + "失败，" + collection->Key + "没有可获得的奖励");
  co_await bonus->Execute();
  co_return true;
}

// (tags, coefficient, offset)
Task<bool> BonusRandom(CommandContext context, CommandArgs args) {
  const MapPlayerPtr role = context.SourcePlayer;
  if (!co_await GrantRandomBonus(role, args, 0)) co_return false;
  co_return co_await UITools::ShowMessageAsync(role->PlayerName + "获得了" + role->LastGetBonus);
}

// (tags, coefficient, offset)
Task<bool> Bonus3On1(CommandContext context, CommandArgs args) {
  const auto collections = FindBonuses(*context.SourcePlayer, args, 0);
  if (collections.empty()) co_return false;
  co_await GameWindows::SelectBonus(collections, "选择奖励");
  co_return true;
}

Task<int> GrantInPassing(const Gain& gain, MapPlayerPtr role, CommandArgs reward) {
  const int plain = ToInt(AtLevel(reward, 1, role->Level));
  const int amount = ToInt(static_cast<float>(plain) * (*role.*gain.ratio)());
  gain.change(role, amount);
  co_await MapGameManager::Instance().MapGameUI().PopPassInfo(Format("{0}+{1}", gain.word, amount));
  co_return amount;
}

// Yields the text for the reward's placeholder, or nothing when a bonus could not be given.
Task<std::optional<std::string>> GrantBroadcastReward(MapPlayerPtr role, CommandArgs reward, std::string placeholder) {
  const std::string& kind = reward.Text(0);
  if (kind == kMoney.word) co_return ToText(co_await GrantInPassing(kMoney, role, reward));
  if (kind == kExp.word) co_return ToText(co_await GrantInPassing(kExp, role, reward));
  if (kind == "属性") {
    const std::string points = ToText(reward.Int(2));
    MapPlayerLogic::GiveTrigger(role, Trigger(reward.Text(1) + "加成", points));
    co_return points;
  }
  if (kind != "奖励") co_return placeholder;
  if (!co_await GrantRandomBonus(role, reward, 1)) co_return std::nullopt;
  co_return role->LastGetBonus;
}

// (text, rewards...). The first reward fills "{0}", and so on. A reward is "金钱|coefficient|base", "经验|...",
// "属性|attribute|points" or "奖励|tags|coefficient|offset".
Task<bool> BroadCastRandomEvents(CommandContext context, CommandArgs args) {
  const MapPlayerPtr role = context.SourcePlayer;
  std::string message = NamePlayer(args.Text(0), *role);
  std::vector<CommandArgs> rewards;
  for (const std::string& fields : args.From(1)) {
    const CommandArgs& reward = rewards.emplace_back(args.Name(), Split(fields, '|'));
    // Refuse before anything is handed out.
    if (reward.Text(0) == "奖励" && FindBonuses(*role, reward, 1).empty()) co_return false;
  }
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const std::string placeholder = "{" + ToText(i) + "}";
    const std::optional<std::string> gained = co_await GrantBroadcastReward(role, rewards[i], placeholder);
    if (!gained) co_return false;
    message = ReplaceAll(message, placeholder, *gained);
  }
  co_await MapGameManager::Instance().MapGameUI().DebugLog(message);
  co_return true;
}

}  // namespace

void RegisterRewards(CommandManager& commands) {
  commands.Register({
      {"获得经验", Reward<kExp>},
      {"获得经验弹字", RewardPop<kExp>},
      {"获得金钱", Reward<kMoney>},
      {"获得金钱弹字", RewardPop<kMoney>},
      {"获得随机奖励", BonusRandom},
      {"三选一奖励", Bonus3On1},
      {"随机事件奖励播报", BroadCastRandomEvents},
  });
}

}  // namespace kalvor::GeneralCommands
