/*
 * Keeps the stock and the money rules of two kinds of shop. In ShopVisit the items' own callbacks
 * do the trade and the visit adjusts the counts; its lists are replaced on a refresh or a switch
 * to selling. PawnshopVisit takes the price itself and then hands over a random prize. In both,
 * the counts live in shared items, so a change shows in the next Listed.
 */
#include "rules/models/shop_visit.hpp"

#include <algorithm>
#include <stdexcept>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "rules/map_player_logic.hpp"

namespace kalvor {
namespace {

ShopItems InStock(ShopItems items) {
  std::erase_if(items, [](const ShopItemPtr& item) { return item->Count <= 0; });
  return items;
}

const cfg::Skill* FindSkill(const std::string& keyAndStar) {
  // The key itself may hold an underscore, as in "Special_".
  const std::size_t split = keyAndStar.rfind('_');
  // "a_b_3" gives the key "a_b" and star 3; without an underscore, or without a number behind the
  // last one, there is no skill.
  if (split == keyAndStar.npos) return nullptr;
  const std::optional<int> star = TryParseInt(keyAndStar.substr(split + 1));
  return star ? ConfigTables::Tables().TbSkills.Get(keyAndStar.substr(0, split), *star) : nullptr;
}

}  // namespace

std::optional<ShapePreview> GetShapePreview(const ShopItem& item) {
  if (item.Type == ShopItem::ItemType::Skill) {
    if (const cfg::Skill* skill = FindSkill(item.Key)) return ShapePreview{skill->Shape, false};
  } else if (item.Type == ShopItem::ItemType::ReplaceInternalSkill) {
    if (const auto* xinfa = ConfigTables::Tables().TbXinfa.GetOrDefault(item.Key))
      return ShapePreview{xinfa->Shape, true};
  }
  return std::nullopt;
}

ShopVisit::ShopVisit(ShopOffer offer) : offer_(std::move(offer)) {
  if (offer_.currency != "金钱" && offer_.currency != "元宝" && offer_.currency != "诅咒") {
    throw std::out_of_range("Unknown currency: " + offer_.currency);
  }
}

std::string ShopVisit::MoneyText() const {
  return offer_.currency + ":" + (offer_.getMoney ? ToText(offer_.getMoney()) : "");
}

MapPlayerPtr ShopVisit::Customer() const {
  return offer_.customer ? offer_.customer : GameRuntimeData::Instance().Zhujue();
}

void ShopVisit::SetMode(OperationType mode) {
  if (mode == OperationType::Sell && !CanSwitch()) return;
  mode_ = mode;
  if (mode == OperationType::Sell) RefreshSellItems();
}

ShopItems ShopVisit::Listed() const {
  return InStock(mode_ == OperationType::Buy ? offer_.buyItems : offer_.sellItems);
}

bool ShopVisit::Buy(const ShopItemPtr& item) {
  if (item->Count <= 0) {
    UITools::ShowMessage("物品已售罄");
    return false;
  }
  // A missing callback counts as a refusal, and the count drops only once the purchase has gone
  // through.
  if (!item->Buy || !item->Buy()) return false;
  --item->Count;
  return true;
}

bool ShopVisit::Sell(const ShopItemPtr& item) {
  if (item->Count <= 0) return false;
  const bool sold = item->Sell && item->Sell();
  // A refusal means that the skill is gone. Its row goes too, or it would keep the player in here.
  item->Count = sold ? item->Count - 1 : 0;
  return sold;
}

bool ShopVisit::Refresh() {
  if (!CanRefresh()) return false;
  const MapPlayerPtr hero = GameRuntimeData::Instance().Zhujue();
  if (hero->Money() < kRefreshFee) {
    UITools::ShowMessage(offer_.currency + "不足");
    return false;
  }
  // Fetched before the fee is taken, so that an exception here costs the hero nothing.
  offer_.buyItems = offer_.refreshBuyItems();
  mode_ = OperationType::Buy;
  hero->SetMoney(hero->Money() - kRefreshFee);
  MapPlayerLogic::AnnounceChange(hero);
  return true;
}

bool ShopVisit::TryLeave() {
  const GameRuntimeData& run = GameRuntimeData::Instance();
  // With a bag size of 10 the hero may leave with 10 skills; with 11 he is held only while there
  // is something to sell, so a shop that buys nothing lets him go.
  if (CountOf(run.Zhujue()->Skills) <= run.SkillBagSize || !HasAnythingToSell()) return true;
  UITools::ShowMessage("技能背包已超上限！请卖掉或装备在丹田中！");
  return false;
}

void ShopVisit::RefreshSellItems() {
  if (offer_.refreshSellItems) offer_.sellItems = offer_.refreshSellItems();
}

// Asks for a fresh list without storing it, since the stored one may be empty or stale when the
// player has not switched to selling.
bool ShopVisit::HasAnythingToSell() const {
  return CanSwitch() && !InStock(offer_.refreshSellItems ? offer_.refreshSellItems() : offer_.sellItems).empty();
}

PawnshopVisit::PawnshopVisit(std::string name, ShopItems prizes, MapPlayerPtr buyer)
    : name_(std::move(name)), prizes_(std::move(prizes)), buyer_(std::move(buyer)) {}

std::string PawnshopVisit::MoneyText() const { return Format("金钱:{0}", buyer_->Money()); }

ShopItems PawnshopVisit::Listed() const { return InStock(prizes_); }

std::string PawnshopVisit::GambleText() const {
  return Format("赌一把！\n(剩余次数:{0})\n价格:{1}", kMaxGambles - gambles_, GetDiandangpuShopPrice());
}

bool PawnshopVisit::Gamble() {
  if (!HasGamblesLeft() || buyer_->Money() < GetDiandangpuShopPrice()) return false;
  const ShopItemPtr prize = ToolsShared::GetRandomElement(Listed());
  if (!prize) return false;
  // Charged before the counter moves, because the price is worked out from it: 50, 100, then 150.
  // The other way round the first gamble would cost 100.
  MapPlayerLogic::ChangeMoney(buyer_, -GetDiandangpuShopPrice());
  ++gambles_;
  // Each prize can be won once, whatever its count was.
  prize->Count = 0;
  prize->Buy();
  return true;
}

}  // namespace kalvor
