/*
 * Deals the first hand, draws further cards and trims the hand, with the limits fixed by the
 * constants below. Cards leave from the front of HandCards, and MapCardLogic does the actual
 * drawing and discarding.
 */
#include "data/dialogs.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"
#include "rules/map_card_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

constexpr int kFirstHand = 5;
constexpr int kFullHand = 6;
constexpr int kCardsKept = 4;

// Yields the names of the cards.
std::vector<std::string> DiscardOldest(const MapPlayerPtr& player, int count) {
  // The cards are copied out first, because discarding changes the hand that the loop would
  // otherwise walk. The count must not exceed the hand.
  const std::vector oldest(player->HandCards.begin(), player->HandCards.begin() + count);
  std::vector<std::string> names;
  for (const MapCardInstancePtr& card : oldest) {
    names.push_back(card->Data().ShowName);
    MapCardLogic::DiscardCard(player, card);
  }
  return names;
}

}  // namespace

Task<> MapGameManager::InitPlayerCards(MapPlayerPtr player) {
  MapCardLogic::DrawCard(player, kFirstHand);
  MapGameUI().RefreshPlayerInfo(player);
  UITools::PopInfo(Format("玩家{0}获得了{1}张卡牌", player->PlayerName, kFirstHand));
  co_return;
}

Task<> MapGameManager::DrawMapCard(MapPlayerPtr player) {
  // The limit is checked before the draw, not after it: five cards can become seven, or eight with
  // the talent.
  if (CountOf(player->HandCards) < kFullHand) {
    MapCardLogic::DrawCard(player, player->HasTalent("手牌专家") ? 3 : 2);
  } else {
    co_await UITools::ShowMessageAsync(Format("玩家{0}手牌已满，无法抽牌", player->PlayerName), "确定");
  }
}

Task<> MapGameManager::ProcessDiscardCard(MapPlayerPtr player) {
  const int held = CountOf(player->HandCards);
  std::string discarded;
  if (player->HasTalent("不留余地")) {
    DiscardOldest(player, held);
    discarded = "所有卡牌!";
  } else if (held > kCardsKept) {
    // With seven cards held, three go from the front and four stay.
    discarded = Join(DiscardOldest(player, held - kCardsKept), ",");
  } else {
    co_return;
  }
  co_await UITools::ShowMessageAsync(Format("玩家{0}弃掉了{1}", player->PlayerName, discarded), "确定");
  MapGameUI().RefreshPlayerInfo(player);
}

}  // namespace kalvor
