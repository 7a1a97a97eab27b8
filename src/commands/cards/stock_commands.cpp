// The cards that a role owns: map cards in deck, hand and discard pile, and the card bag.
#include "commands/argument_bounds.hpp"
#include "commands/cards/card_commands.hpp"
#include "config/tables.hpp"
#include "rules/map_card_logic.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::CardCommands {
namespace {

using MapPlayerLogic::AnnounceChange;

bool HasArguments(const CommandArgs& args, int count, std::string_view action) {
  // The count must match exactly, so surplus arguments are refused as well as missing ones. Refuse
  // runs only on a mismatch, and its result becomes the answer.
  return args.Count() == count || Refuse(kLogger, Format("{0}参数错误", action));
}

bool IsMapCard(const std::string& key) { return ConfigTables::Tables().TbMapCrad.GetOrDefault(key) != nullptr; }

// The bag card of the first argument; null, with the reason logged, when the command must refuse.
const cfg::Card* FindBagCard(const CommandContext& context, const CommandArgs& args) {
  // A card returned from here also vouches for context.TargetPlayer, which AddCard and RemoveCard
  // dereference without a check of their own.
  if (!HasUser(context, args.Name())) return nullptr;
  const cfg::Card* card = ConfigTables::Tables().TbCard.GetOrDefault(args.Text(0));
  if (!card) Fail(args.Name(), "卡牌不存在");
  return card;
}

void DealAgain(const MapPlayerPtr& role) {
  // Read before the reset, which changes the hand. A role that held 5 cards draws 5 again, though
  // not necessarily the same ones.
  const int handSize = CountOf(role->HandCards);
  MapCardLogic::ResetDeckWithHand(role);
  MapCardLogic::DrawCard(role, handSize);
  MapGameManager::Instance().MapGameUI().RefreshPlayerInfo(role);
}

// (map card, count, whether the hand is shuffled in and dealt again)
Task<bool> AddCardToDeck(CommandContext context, CommandArgs args) {
  if (!HasArguments(args, 3, args.Name())) co_return false;
  const int count = RepeatCount(args, 1);
  // All the arguments are read and checked before the deck is touched, so a refusal leaves it
  // unchanged.
  const bool dealAgain = args.Bool(2);
  if (!HasUser(context, args.Name())) co_return false;
  if (!IsMapCard(args.Text(0))) co_return Fail(args.Name(), "卡牌不存在");

  const MapPlayerPtr& role = context.TargetPlayer;
  MapCardLogic::AddCardToDeck(role, args.Text(0), count);
  if (dealAgain) {
    DealAgain(role);
  } else {
    // Here the hand stays as it is and just the deck is mixed, so that the new cards do not lie
    // together in a known place.
    MapCardLogic::ShuffleDeck(role);
  }
  AnnounceChange(role);
  co_return true;
}

// (the map card put in, the map card replaced)
Task<bool> ReplaceCardInDeck(CommandContext context, CommandArgs args) {
  if (!HasArguments(args, 2, args.Name()) || !HasUser(context, args.Name())) co_return false;
  if (!IsMapCard(args.Text(0))) co_return Fail(args.Name(), "卡牌不存在");
  if (!IsMapCard(args.Text(1))) co_return Fail(args.Name(), "被替换卡牌不存在");

  // The arguments change places: content names the new card first, the rule takes the old one
  // first. With ("A", "B"), A takes the place of B.
  MapCardLogic::ReplaceCardInDeckAndHand(context.TargetPlayer, args.Text(1), args.Text(0));
  // The hand may have changed as well as the deck, so the view of the player is refreshed too.
  MapGameManager::Instance().MapGameUI().RefreshPlayerInfo(context.TargetPlayer);
  AnnounceChange(context.TargetPlayer);
  co_return true;
}

// (map card)
Task<bool> AddMapCardToHand(CommandContext context, CommandArgs args) {
  const std::string action = "获得卡牌";
  if (!HasArguments(args, 1, action) || !HasUser(context, action)) co_return false;
  if (!IsMapCard(args.Text(0))) co_return Fail(action + args.Text(0), "卡牌不存在");

  MapCardLogic::AddCardToHand(context.TargetPlayer, args.Text(0), MapCardInitType::Permanent);
  AnnounceChange(context.TargetPlayer);
  co_return true;
}

// (bag card, count). Adds as many as the bag takes.
Task<bool> AddCard(CommandContext context, CommandArgs args) {
  if (!HasArguments(args, 2, args.Name())) co_return false;
  const int count = args.Int(1);
  const cfg::Card* card = FindBagCard(context, args);
  if (!card) co_return false;

  MapPlayer& role = *context.TargetPlayer;
  // A bag with no room at all is a failure, while one that fills up on the way is not: with a
  // count of 5 and room for 2, two cards go in and the command succeeds.
  if (!role.CanAddCard(*card)) co_return Fail(args.Name(), "卡牌数量超过上限");
  // The room is asked for again before each card, because every card added may use up the last of
  // it. A count of 0 or less adds nothing.
  for (int added = 0; added < count && role.CanAddCard(*card); ++added) role.AddCard(*card);
  AnnounceChange(context.TargetPlayer);
  co_return true;
}

// (bag card, count)
Task<bool> RemoveCard(CommandContext context, CommandArgs args) {
  if (!HasArguments(args, 2, args.Name())) co_return false;
  const int count = args.Int(1);
  const cfg::Card* card = FindBagCard(context, args);
  if (!card) co_return false;

  MapPlayer& role = *context.TargetPlayer;
  // The count is cut to what the role owns: asked to remove 5 of 2, it removes 2. With none owned,
  // or a count of 0 or less, the loop does not run and the command still succeeds.
  for (int left = std::min(count, role.GetCardCount(card->Key)); left > 0; --left) role.RemoveCard(*card);
  AnnounceChange(context.TargetPlayer);
  co_return true;
}

}  // namespace

void RegisterStock(CommandManager& commands) {
  commands.Register({
      {"牌组加入卡片", AddCardToDeck},
      {"卡组替换卡片", ReplaceCardInDeck},
      {"手牌加入卡片", AddMapCardToHand},
      {"获得卡牌", AddCard},
      {"移除卡牌", RemoveCard},
  });
}

}  // namespace kalvor::CardCommands
