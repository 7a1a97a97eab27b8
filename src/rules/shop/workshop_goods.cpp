// The part of ShopLogic that serves the blacksmith and the pawnshop.

#include <cmath>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "data/trigger_text.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "rules/map_player_logic.hpp"
#include "rules/shop/shop_logic.hpp"
#include "rules/trigger_generate_logic.hpp"

namespace kalvor::ShopLogic {
namespace {

// Bounds what the reforge list offers: a skill with this many triggers or more is left out, and a
// shorter one pays for each trigger it lacks.
constexpr int kReforgeTriggerLimit = 3;
constexpr int kPrizesOfEachKind = 3;
// Display only. Neither prize's Buy reads it or checks the player's money.
constexpr int kPrizeShownPrice = 100;

// Works on a skill and tells the player the outcome; false when nothing was done.
using Service = bool (*)(const MapPlayerPtr&, const SkillInstancePtr&);

// Draws afresh from the skill's record, so the old triggers are lost and the new count is chance:
// a skill with two may come back with none.
bool Reforge(const MapPlayerPtr& role, const SkillInstancePtr& skill) {
  // Generation comes first because it can throw. The role then still has the old skill, and
  // ServiceEntry has not yet taken the money.
  const SkillInstancePtr reforged = TriggerGenerateLogic::GenerateSkillInstance(role, &skill->Data());
  role->RemoveSkill(skill);
  role->AddSkill(reforged);
  UITools::ShowMessage(Format("重铸成功，词条数量为：{0}", reforged->GetTriggerCount()));
  return true;
}

bool Reinforce(const MapPlayerPtr& role, const SkillInstancePtr& skill) {
  const std::optional<Trigger> added = TriggerGenerateLogic::ReinforceSkillInstance(role, skill);
  // Covers a skill that is already full as well as a draw that gave nothing. Returning false keeps
  // ServiceEntry from charging.
  if (!added) {
    UITools::ShowMessage("该技能无法再增加词条");
    return false;
  }
  // An equipped skill has just changed, so the role's triggers are set up again. For one that is
  // not equipped there is nothing to refresh.
  if (role->IsSkillEquipped(skill)) role->InitTriggers();
  UITools::ShowMessage("强化成功,增加新词条：" + DescribeTrigger(*added));
  return true;
}

// Wraps a service as a shop entry. The lambda copies the role, skill, price and service, so it can
// run long after this function has returned, at the price fixed when the list was built.
ShopItemPtr ServiceEntry(const MapPlayerPtr& role, const SkillInstancePtr& skill, int priceFactor, Service service) {
  // The price is 5 * 2^Rare * priceFactor: a skill of Rare 2 that lacks two triggers costs 20 * 2
  // = 40 to reforge, and 20 to reinforce.
  const int price = ToInt(std::ldexp(5.0f, skill->Data().Rare) * static_cast<float>(priceFactor));
  const auto buy = [=] {
    // The board can be opened from the shop, and there the skill may have been merged away.
    if (!role->HasSkill(skill)) {
      UITools::ShowMessage("该技能已不存在");
      return false;
    }
    // The order matters: money is checked before the skill is touched, and taken only after the
    // service reports success.
    if (!CheckMoney(role, price) || !service(role, skill)) return false;
    CostPrice(role, price);
    return true;
  };
  return std::make_shared<ShopItem>(ShopItem{.Key = Format("{0}_{1}", skill->Key, skill->Star),
                                             .Name = skill->Data().Name,
                                             .Info = skill->GetSkillDesc(),
                                             .Type = ShopItem::ItemType::Skill,
                                             .Price = price,
                                             .Count = 1,
                                             .Buy = buy});
}

// The text describes the bare record, since the random triggers are drawn only when the prize is
// taken. The lambda keeps a reference to the record, which must therefore outlive the entry.
ShopItem SkillPrize(const MapPlayerPtr& role, const cfg::Skill& skill) {
  return {.Key = skill.Key + "_1",
          .Name = skill.Name,
          .Info = SkillInstance(skill).GetSkillDesc(),
          .Type = ShopItem::ItemType::Skill,
          .Price = kPrizeShownPrice,
          .Count = 1,
          .Buy = [role, &skill] {
            role->AddSkill(TriggerGenerateLogic::GenerateSkillInstance(role, &skill));
            UITools::ShowMessage("获得技能：" + skill.Name);
            return true;
          }};
}

ShopItem CardPrize(const MapPlayerPtr& role, const cfg::Card& card) {
  return {.Key = card.Key,
          .Name = card.ShowName,
          .Info = card.Desc,
          .Price = kPrizeShownPrice,
          .Count = 1,
          .Buy = [role, &card] {
            role->AddCard(card);
            UITools::ShowMessage("获得卡片：" + card.ShowName);
            return true;
          }};
}

}  // namespace

ShopItems GetChongzhuShopItems(const MapPlayerPtr& mapPlayer) {
  ShopItems items;
  for (const SkillInstancePtr& skill : mapPlayer->GetAllSkills()) {
    // Fewer triggers mean a higher price: with none the factor is 3, with two it is 1.
    const int room = kReforgeTriggerLimit - skill->GetTriggerCount();
    if (room > 0) items.push_back(ServiceEntry(mapPlayer, skill, room, Reforge));
  }
  return items;
}

ShopItems GetReinforceSkillShopItems(const MapPlayerPtr& mapPlayer) {
  ShopItems items;
  for (const SkillInstancePtr& skill : mapPlayer->GetAllSkills()) {
    // Full skills are listed too. Buying for one of them ends in Reinforce's refusal and costs
    // nothing.
    items.push_back(ServiceEntry(mapPlayer, skill, 1, Reinforce));
  }
  return items;
}

ShopItems GetDiandangpuShopItems(const MapPlayerPtr& mapPlayer) {
  ShopItems items;
  const auto& skills = GameRuntimeData::Instance().GetCanGetSkills();
  for (const cfg::Skill* skill : ToolsShared::GetRandomElementListInList(skills, kPrizesOfEachKind)) {
    items.push_back(std::make_shared<ShopItem>(SkillPrize(mapPlayer, *skill)));
  }
  std::vector<const cfg::Card*> cards;
  // Iterates by reference because the addresses are kept: pointers to loop copies would dangle.
  // Every card in the table can be drawn, while skills come from the narrower list of those that
  // can be got.
  for (const cfg::Card& card : ConfigTables::Tables().TbCard.DataList()) cards.push_back(&card);
  for (const cfg::Card* card : ToolsShared::GetRandomElementListInList(cards, kPrizesOfEachKind)) {
    items.push_back(std::make_shared<ShopItem>(CardPrize(mapPlayer, *card)));
  }
  return items;
}

}  // namespace kalvor::ShopLogic
