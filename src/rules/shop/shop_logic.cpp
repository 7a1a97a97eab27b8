/*
 * Turns the rows of a shop table into entries that can be bought, and the hero's skills into
 * entries that can be sold. For a shop, GetShopItems weighs the goods, draws from them, has
 * DescribeGoods make the text and the Deliver function of each one drawn, and lets PutOnSale add
 * price and Buy. DescribePlainGoods stops before that last step, so its entries have Deliver but
 * no Buy, and Price and Count stay 0. Delivery and payment are separate functions, which lets
 * other code put its own payment around Deliver.
 */
#include "rules/shop/shop_logic.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "config/record_text.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player_factory.hpp"
#include "data/trigger_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/map_player_logic.hpp"
#include "rules/trigger_generate_logic.hpp"

namespace kalvor::ShopLogic {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("ShopLogic");

// How often each rarity is stocked, from period -1 to period 8 and later.
constexpr int kFirstWeightedXun = -1;
// One row a period, one column a rarity from 1 to 5; each row adds up to 100. A further row also
// needs the upper bound in GoodsWeight raised.
constexpr std::array<int, 5> kRarityWeights[] = {
    {90, 10, 0, 0, 0},   {70, 30, 0, 0, 0},   {50, 40, 10, 0, 0},  {30, 55, 15, 0, 0},  {25, 45, 25, 5, 0},
    {20, 33, 35, 12, 0}, {15, 25, 40, 17, 3}, {10, 20, 35, 27, 8}, {5, 14, 21, 40, 20}, {1, 11, 13, 45, 30},
};

// A number, or "SkillRare#rarity#unused#factor".
int GoodsWeight(const cfg::Goods& goods) {
  if (!Contains(goods.Weight, "SkillRare")) return ParseInt(goods.Weight);
  const std::vector<std::string> parts = Split(goods.Weight, '#');
  const int rarity = ParseInt(parts.at(1));
  const float factor = parts.size() > 3 ? ParseFloat(parts[3]) : 1;
  const int xun = GameRuntimeData::Instance().CurrentXun;
  if (xun < kFirstWeightedXun) return 0;
  // In period 2 the row is 2 - (-1) = 3, so rarity 3 with a factor of 2 weighs 15 * 2 = 30.
  // Periods after 8 use the last row. A rarity outside 1 to 5 throws in the checked access below.
  const auto& weights = kRarityWeights[std::min(xun, 8) - kFirstWeightedXun];
  return ToInt(factor * static_cast<float>(weights.at(static_cast<std::size_t>(rarity) - 1)));
}

float PriceFactor(const cfg::Shop& shop, const MapPlayer& buyer) {
  const TriggerList rates = buyer.GetTriggers("购买价格倍率");
  // The buyer's rates do not add up or multiply: a single one is used, or 1 if he has none.
  float factor = rates.empty() ? 1 : ParseFloat(std::ranges::min_element(rates, {}, &Trigger::Value)->Value);
  // The period is added to the rate, not multiplied with it. In period 3 a rate of 1 becomes 5; in
  // period -1 nothing is added.
  if (shop.Key == "旬属性商店") factor += static_cast<float>(GameRuntimeData::Instance().CurrentXun + 1);
  return factor;
}

struct SkillGoods {
  const cfg::Skill* skill = nullptr;
  int triggerCount = TriggerGenerateLogic::kRandom;
};

// From `first` on the arguments are a rarity and, optionally, a tag and a trigger count.
SkillGoods DrawSkill(const std::vector<std::string>& a, std::size_t first, std::optional<SkillType> type) {
  // Arguments are read by position, so a trigger count needs something in the place of the tag
  // before it. Without a count, goods keeps kRandom.
  const int rare = ParseInt(a.at(first));
  const std::string tag = first + 1 < a.size() ? a[first + 1] : "";
  std::vector<const cfg::Skill*> candidates = GameRuntimeData::Instance().GetCanGetSkills();
  std::erase_if(candidates, [&](const cfg::Skill* skill) {
    // Without a type, skills of all types pass. Only one-star skills are ever drawn.
    return skill->Rare != rare || skill->Star != 1 || (type && skill->Type != *type) || !Contains(skill->Tag, tag);
  });
  // Callers test the skill for null before they use it.
  SkillGoods goods{.skill = ToolsShared::GetRandomElement(candidates)};
  if (first + 2 < a.size()) goods.triggerCount = ParseInt(a[first + 2]);
  return goods;
}

SkillGoods SelectSkill(const std::vector<std::string>& a) {
  // The type form holds the type in front of the rarity, so its rarity starts at 2 instead of 1.
  if (a.at(0) == "类型") return DrawSkill(a, 2, EnumExtensions::ConvertToSkillType(a.at(1)));
  if (a[0] == "稀有度") return DrawSkill(a, 1, std::nullopt);
  if (a[0] != "指定") throw std::runtime_error("未知的技能类型:" + a[0]);
  // A named skill must exist with one star, or this throws. Arguments after the name are not read,
  // and the trigger count stays random.
  const cfg::Skill* named = ConfigTables::Tables().TbSkills.Get(a.at(1), 1);
  if (!named) throw std::runtime_error(Format("技能{0}星级{1}不存在", a[1], 1));
  return {.skill = named};
}

// The instance handed over is made by `make` at delivery, while Info comes from a bare instance
// made now. The lambda keeps a reference to the skill, so it must be a row of the tables and not a
// temporary.
ShopItem SkillEntry(const cfg::Skill& skill, const MapPlayerPtr& buyer, std::function<SkillInstancePtr()> make) {
  return {.Key = Format("{0}_{1}", skill.Key, skill.Star),
          .Name = skill.GetShowName(),
          .Info = SkillInstance(skill).GetSkillDesc(),
          .Type = ShopItem::ItemType::Skill,
          .Deliver = [buyer, make, &skill] {
            buyer->AddSkill(make());
            LogUtils::Log("获得技能:" + skill.Name);
          }};
}

std::optional<ShopItem> SkillEntry(const cfg::Goods& goods, const MapPlayerPtr& buyer) {
  // The skill is drawn when the goods are listed, so the buyer sees which one he gets; its
  // instance is generated only on delivery.
  const auto [skill, triggerCount] = SelectSkill(goods.Argvs);
  if (!skill) return std::nullopt;
  return SkillEntry(*skill, buyer,
                    [=] { return TriggerGenerateLogic::GenerateSkillInstance(buyer, skill, triggerCount); });
}

ShopItem TriggerEntry(const cfg::Goods& goods, const MapPlayerPtr& buyer) {
  const Trigger trigger(goods.Argvs.at(0), goods.Argvs.at(1));
  return {.Key = trigger.Key,
          .Name = trigger.Key,
          .Info = DescribeTrigger(trigger),
          .Type = ShopItem::ItemType::Trigger,
          .Deliver = [=] {
            MapPlayerLogic::GiveTrigger(buyer, trigger);
            LogUtils::Log("获得词条:{0}", trigger);
          }};
}

ShopItem XinfaEntry(const cfg::Goods& goods, const MapPlayerPtr& buyer) {
  const cfg::Xinfa& xinfa = ConfigTables::Tables().TbXinfa.Get(goods.Argvs.at(0));
  return {.Key = xinfa.Key,
          .Name = xinfa.Name,
          .Info = XinfaInstance(xinfa).GetDesc(),
          .Type = ShopItem::ItemType::ReplaceInternalSkill,
          .Deliver = [buyer, &xinfa] {
            // A new instance bound to the buyer; the one that gave the text above had no owner.
            buyer->ReplaceXinfa(std::make_shared<XinfaInstance>(xinfa, buyer));
            LogUtils::Log("获得心法:" + xinfa.Name);
          }};
}

ShopItem TeammateEntry(const cfg::Goods& goods) {
  const cfg::Role& role = ConfigTables::Tables().TbRole.Get(goods.Argvs.at(0));
  const int level = GameRuntimeData::Instance().Zhujue()->Level;
  // The teammate is made while listing, and the same one joins on delivery. His text therefore
  // fits him, and he keeps the level the hero had when the list was made.
  const MapPlayerPtr mate = MapPlayerFactory::GenerateMapPlayerWithLevel(role, level, MapPlayer::Type::Other);
  BattleTeamLogic::SetBattleMapPlayerInfo(level, mate, ConfigTables::Tables().TbTeammate.Get(role.Key));
  return {.Key = role.Key,
          .Name = role.Name,
          .Info = mate->GetDescription() + "\n" + mate->GetEquippedSkillsDesc(),
          .Type = ShopItem::ItemType::Teammate,
          .Deliver = [mate, &role] {
            GameRuntimeData& run = GameRuntimeData::Instance();
            run.AddTeamMate(mate);
            // He comes with his skills, and must not be given them again before his first battle.
            run.MarkTeamMatePrepared(mate);
            LogUtils::Log("获得队友:" + role.Name);
          }};
}

std::optional<ShopItem> DescribeGoods(const cfg::Goods& goods, const MapPlayerPtr& buyer) {
  if (goods.GoodsType == "skill") return SkillEntry(goods, buyer);
  if (goods.GoodsType == "trigger") return TriggerEntry(goods, buyer);
  if (goods.GoodsType == "replaceInternalSkill") return XinfaEntry(goods, buyer);
  if (goods.GoodsType == "teammate") return TeammateEntry(goods);
  // An unknown kind of goods is no error. GetShopItems leaves it out, so the list can be shorter
  // than the number drawn.
  return std::nullopt;
}

ShopItemPtr PutOnSale(ShopItem described, const cfg::Goods& goods, float priceFactor, const MapPlayerPtr& buyer) {
  auto item = std::make_shared<ShopItem>(std::move(described));
  item->Price = ToInt(priceFactor * static_cast<float>(goods.Price));
  item->Count = 1;
  // The entry is held as a plain pointer, because a shared one would make the item own itself
  // through Buy and never be freed. Buy may thus be called only while the item lives, and a copied
  // item's Buy would still use the original's price and Deliver.
  item->Buy = [entry = item.get(), goodsType = goods.GoodsType, buyer] {
    if (!CheckMoney(buyer, entry->Price)) return false;
    BuyTriggerCheck(buyer, entry->Price, goodsType);
    // Charged only after delivery, so a Deliver that throws costs no money. The talent's
    // experience has been given by then.
    entry->Deliver();
    CostPrice(buyer, entry->Price);
    return true;
  };
  return item;
}

}  // namespace

ShopItems GetShopItems(const cfg::Shop& shop, const MapPlayerPtr& mapPlayer) {
  std::vector<std::pair<const cfg::Goods*, int>> copies;
  for (const cfg::Goods& goods : shop.GoodsList) {
    // Goods with a Cnt of 3 enter the draw three times, each time with the full weight.
    for (int i = 0; i < goods.Cnt; ++i) copies.emplace_back(&goods, GoodsWeight(goods));
  }
  // Worked out once for the whole list; a rate gained later does not change prices already set.
  const float priceFactor = PriceFactor(shop, *mapPlayer);
  ShopItems items;
  for (const cfg::Goods* goods : ToolsShared::GetRandomElementListInWeightDict(copies, shop.GoodsLength)) {
    if (std::optional<ShopItem> item = DescribeGoods(*goods, mapPlayer)) {
      items.push_back(PutOnSale(std::move(*item), *goods, priceFactor, mapPlayer));
    }
  }
  return items;
}

std::optional<ShopItem> DescribePlainGoods(const cfg::Goods& goods, const MapPlayerPtr& buyer) {
  if (goods.GoodsType == "teammate") return std::nullopt;
  if (goods.GoodsType != "skill") return DescribeGoods(goods, buyer);
  std::vector<std::string> upToRarity = goods.Argvs;
  // Cuts off the tag and the trigger count, so the draw goes by rarity, and by type if given. The
  // type form keeps 3 arguments, the others 2.
  upToRarity.resize(upToRarity.at(0) == "类型" ? 3 : 2);
  // SelectSkill would throw for a named skill that does not exist; here it only means no entry.
  if (upToRarity[0] == "指定" && !ConfigTables::Tables().TbSkills.Get(upToRarity[1], 1)) return std::nullopt;
  const cfg::Skill* skill = SelectSkill(upToRarity).skill;
  if (!skill) return std::nullopt;
  // Makes the instance directly, without the trigger generation that shop goods go through.
  return SkillEntry(*skill, buyer, [=] { return std::make_shared<SkillInstance>(*skill, buyer); });
}

ShopItems GetMixedSellItems(const std::vector<std::string>& shopList, const MapPlayerPtr& player) {
  ShopItems items;
  for (const std::string& key : shopList) {
    // Goods to buy, shop after shop in the order of the keys. Only the shared pointers move, so
    // the plain pointers inside the Buy functions stay valid.
    std::ranges::move(GetShopItems(ConfigTables::Tables().TbShop.Get(key), player), std::back_inserter(items));
  }
  return items;
}

ShopItems GetSellItems() {
  const MapPlayerPtr hero = GameRuntimeData::Instance().Zhujue();
  ShopItems items;
  for (const SkillInstancePtr& skill : hero->GetAllSkills()) {
    const int price = skill->GetSellPrice();
    const auto sell = [=] {
      // Money is paid only once the skill is really gone, at the price taken when the list was
      // made.
      if (!hero->RemoveSkill(skill)) return false;
      MapPlayerLogic::ChangeMoney(hero, price);
      LogUtils::Log("出售技能:" + skill->Data().Name);
      return true;
    };
    items.push_back(std::make_shared<ShopItem>(
        ShopItem{.Name = skill->Data().Name, .Info = skill->GetSkillDesc(), .Price = price, .Count = 1, .Sell = sell}));
  }
  return items;
}

void BuyTriggerCheck(const MapPlayerPtr& mapPlayer, int goodsPrice, std::string_view goodsType) {
  if (goodsType != "skill" || !mapPlayer->HasTalent("明智消费")) return;
  // A skill bought for 40 gives 60 experience.
  const int exp = ToInt(static_cast<float>(goodsPrice) * 1.5f);
  MapPlayerLogic::ChangeExp(mapPlayer, exp);
  kLogger.Info("天赋「明智消费」生效：{0}获得了{1}经验", mapPlayer->PlayerName, exp);
}

bool CheckMoney(const MapPlayerPtr& mapPlayer, int price) {
  // Having exactly the price is enough. The refusal message is shown here, so callers need none of
  // their own.
  if (mapPlayer->Money() >= price) return true;
  UITools::ShowMessage("金钱不足");
  return false;
}

void CostPrice(const MapPlayerPtr& mapPlayer, int price) {
  // Does not test the balance; Buy calls CheckMoney first. The saturating subtraction negates the
  // price without the overflow that a plain minus has at the lowest int.
  MapPlayerLogic::ChangeMoney(mapPlayer, SaturatingSub(0, price));
}

}  // namespace kalvor::ShopLogic
