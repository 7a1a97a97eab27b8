// The cards of the card bag. Each takes itself out of the bag, and only once its effect is sure to happen.
#include <optional>

#include "commands/cards/card_commands.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "engine/core/transform.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::CardCommands {
namespace {

using MapPlayerLogic::AnnounceChange;

constexpr char kScripture[] = "武侯真经";
constexpr const char* kScripturePieces[] = {"武侯真经上", "武侯真经中", "武侯真经下"};

// A card that its user is known to hold.
struct HeldCard {
  void Spend() const { user->RemoveCard(ConfigTables::Tables().TbCard.Get(key)); }

  // Null, which is logged, for a user who is not on the map.
  LocationInstance* UsersCell() const {
    LocationInstance* cell = user->CurrentLocationInstance();
    if (!cell) Fail(action, "当前位置不存在");
    return cell;
  }

  MapPlayerPtr user;
  std::string key;
  std::string action;
};

using Effect = Task<bool> (*)(HeldCard card);

Task<bool> UseIfHeld(CommandContext context, std::string key, std::string action, Effect effect) {
  if (!HasUser(context, action)) co_return false;
  if (context.TargetPlayer->GetCardCount(key) <= 0) co_return Fail(action, "卡牌不存在");
  co_return co_await effect({context.TargetPlayer, key, action});
}

Task<bool> UseMineCard(HeldCard card) {
  kLogger.Info(card.action);
  card.Spend();
  AnnounceChange(card.user);
  co_return true;
}

Task<bool> UseLaoQianCard(HeldCard card) {
  card.Spend();
  MapGameManager::GameData().AddCounter(card.key, 1);
  co_return true;
}

Task<bool> UseZhongJianYiJuCard(HeldCard card) {
  constexpr int kLevels = 3;
  kLogger.Info(card.action);
  if (!co_await UITools::ShowConfirmAsync(Format("是否使用中建一局？提升当前地点的建筑等级+{0}？", kLevels))) {
    co_return false;
  }
  LocationInstance* cell = card.UsersCell();
  if (!cell) co_return false;
  cell->ChangeLevel(kLevels);
  kLogger.Info("提升当前地点{0}的建筑等级+{1}", cell->LocationName, kLevels);
  card.Spend();
  MapGameManager::GameData().AddCounter(card.key, 1);
  co_return true;
}

// Nothing when there is nowhere to go.
Task<std::optional<GridPos>> AskWhereTo(std::vector<GridPos> positions) {
  if (positions.empty()) co_return std::nullopt;
  const auto labels = Transform(positions, [](GridPos at) { return Format("{0},{1}", at.x, at.y); });
  co_return positions.at(co_await UITools::ShowSelectionsAsync("选择移动位置", labels));
}

Task<bool> UseRenQingShiGuCard(HeldCard card) {
  kLogger.Info(card.action);
  const LocationInstance* cell = card.UsersCell();
  if (!cell) co_return false;
  const std::optional<GridPos> goal = co_await AskWhereTo(cell->Neighbors);
  if (!goal) co_return false;
  card.Spend();
  AnnounceChange(card.user);
  co_await MapGameManager::Instance().SetPlayerLocation(card.user, *goal);
  co_return true;
}

// Sets out towards the first neighbour, whichever way the role travels, and stops short at a dead end.
std::vector<GridPos> WalkFrom(const LocationInstance* cell, int steps) {
  std::vector<GridPos> walk;
  GridPos cameFrom = cell->Position;
  while (CountOf(walk) < steps) {
    const std::vector<GridPos> ahead = cell->GetNextLocations(cameFrom);
    if (ahead.empty()) break;
    walk.push_back(ahead.front());
    cameFrom = cell->Position;
    cell = MapGameManager::MapInstance().GetLocationInstance(ahead.front());
  }
  return walk;
}

Task<bool> UseDaYanGongCard(HeldCard card) {
  constexpr int kLongestLeap = 3;
  kLogger.Info(card.action);
  const LocationInstance* cell = card.UsersCell();
  if (!cell) co_return false;
  const std::optional<GridPos> goal = co_await AskWhereTo(WalkFrom(cell, kLongestLeap));
  if (!goal) co_return false;
  card.Spend();
  co_await MapGameManager::Instance().SetPlayerLocation(card.user, *goal);
  co_return true;
}

Task<bool> UseQingShenShangShenCard(HeldCard card) {
  constexpr int kReach = 2;
  kLogger.Info(card.action);
  const LocationInstance* here = card.UsersCell();
  if (!here) co_return false;
  const MapInstance::Cells nearestFirst = MapGameManager::MapInstance().GetLocationDistance(*here, kReach + 1);
  const auto shrine =
      std::ranges::find_if(nearestFirst, [](const LocationInstance* cell) { return cell->God.has_value(); });
  if (shrine == nearestFirst.end()) co_return Fail(card.action, "无小神仙");

  const LocationGod god = *(*shrine)->God;
  const cfg::God& record = ConfigTables::Tables().TbGods.Get(god.Key);
  card.Spend();
  (*shrine)->God.reset();
  co_await MapGameManager::Instance().GetGod(card.user, god, record);
  card.user->ChangeGodRound(god.Key, -1);
  AnnounceChange(card.user);
  co_return true;
}

// Trades one of each card for the one-star skill. A skill without a record is logged and costs nothing.
Task<bool> Study(MapPlayerPtr reader, std::vector<std::string> cards, std::string skill) {
  if (!reader->AddSkill(skill, 1, true, 0, 0)) co_return false;
  for (const std::string& key : cards) reader->RemoveCard(ConfigTables::Tables().TbCard.Get(key));
  co_return co_await UITools::ShowMessageAsync("获得技能" + skill);
}

bool CheckCanCombineWuHouZhenJing(const MapPlayer& player) {
  return std::ranges::all_of(kScripturePieces, [&](const char* piece) { return player.GetCardCount(piece) > 0; });
}

// Any piece joins all three when they are held; alone it teaches its own lesser skill.
Task<bool> UseScripturePiece(HeldCard card) {
  if (CheckCanCombineWuHouZhenJing(*card.user)) {
    return Study(card.user, {std::begin(kScripturePieces), std::end(kScripturePieces)}, kScripture);
  }
  kLogger.Info(card.key);
  return Study(card.user, {card.key}, card.key);
}

// Holds everyone of the chosen key in place for one enemies' round. It takes no card from the bag.
Task<bool> UseBuXuDongCard(CommandContext, CommandArgs) {
  std::vector<std::string> keys;
  for (const MapPlayerPtr& role : MapGameManager::GameData().GetPlayers()) keys.push_back(role->Key);
  const int picked = co_await UITools::ShowSelectionsAsync("选择玩家", keys);
  MapGameManager::GameData().AddCounter("不许动" + keys.at(picked), 1);
  co_return true;
}

// Offers only what the hero holds, so that nothing chosen can be missing. A card is used as its record's commands say;
// one that was not used, because it cannot be now or because the player thought better of it, stays in the bag, and
// the player is told so.
Task<bool> OpenBag(CommandContext context, CommandArgs args) {
  if (!HasUser(context, args.Name())) co_return false;
  std::vector<const cfg::Card*> held;
  std::vector<std::string> options;
  for (const auto& [key, count] : context.TargetPlayer->CardList) {
    const cfg::Card* card = ConfigTables::Tables().TbCard.GetOrDefault(key);
    if (!card || count <= 0 || card->Commands.empty()) continue;
    held.push_back(card);
    options.push_back(Format("{0} x{1}", card->ShowName, count));
  }
  if (held.empty()) co_return co_await UITools::ShowMessageAsync("行囊里没有能用的东西。");
  options.emplace_back("收起来");

  const int picked = co_await UITools::ShowSelectionsAsync("要用行囊里的哪一样？", options, CountOf(held));
  if (picked >= CountOf(held)) co_return true;
  const cfg::Card& card = *held.at(picked);
  if (!co_await CommandManager::Instance().ExecuteCommand(context, card.Commands)) {
    co_await UITools::ShowMessageAsync(Format("{0}没有用出去，仍在行囊里。", card.ShowName));
  }
  co_return true;
}

CommandFunc BagCard(const char* key, Effect effect) {
  return [=](CommandContext context, CommandArgs args) { return UseIfHeld(context, key, args.Name(), effect); };
}

// The log knows a piece by its key alone.
CommandFunc ScripturePiece(const char* key) {
  return [=](CommandContext context, CommandArgs) { return UseIfHeld(context, key, key, UseScripturePiece); };
}

}  // namespace

void RegisterBagCards(CommandManager& commands) {
  commands.Register({
      {"使用地雷卡", BagCard("地雷卡", UseMineCard)},
      {"使用人情世故", BagCard("人情世故", UseRenQingShiGuCard)},
      {"使用请神上身", BagCard("请神上身", UseQingShenShangShenCard)},
      {"使用老千", BagCard("老千", UseLaoQianCard)},
      {"使用不许动！", UseBuXuDongCard},
      {"使用中建一局", BagCard("中建一局", UseZhongJianYiJuCard)},
      {"使用大雁功", BagCard("大雁功", UseDaYanGongCard)},
      {"使用武侯真经上", ScripturePiece("武侯真经上")},
      {"使用武侯真经中", ScripturePiece("武侯真经中")},
      {"使用武侯真经下", ScripturePiece("武侯真经下")},
      {"打开行囊", OpenBag},
  });
}

}  // namespace kalvor::CardCommands
