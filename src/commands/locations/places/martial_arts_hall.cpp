#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

// The more the hero gives, and the luckier he is, the better the skills that he is shown.
float LuckBonus(const MapPlayer& hero) {
  return 0.044f * static_cast<float>(hero.GetFinalAttribute(RoleProperty::Fuyuan));
}

Task<> OfferSkills(float level) {
  LogBonusLevel(level);
  return OfferBonus("技能", ToInt(level));
}

Task<> PayMoney(MapPlayerPtr hero, int price, float baseLevel) {
  if (hero->Money() < price) {
    LogDeed(*hero, "交互武馆失败，金钱不足");
    co_return;
  }
  ChangeMoney(hero, -price);
  LogDeed(*hero, Format("消耗了{0}金钱", price));
  co_await OfferSkills(LuckBonus(*hero) + baseLevel);
}

Task<> PayTime(MapPlayerPtr hero, int hallLevel) {
  co_await OfferSkills(LuckBonus(*hero) + static_cast<float>(SaturatingAdd(hallLevel, 1)) + 0.8f);
  Run().Dice.AddDicePoint(-2);
}

}  // namespace

Task<bool> MartialArtsHallStayInteraction(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const LocationInstance& hall = Here(context);
  if (hall.LocationType() != LocationType::MartialArtsHall) {
    LogDeed(*hero, "交互武馆失败，当前地块不是武馆");
    co_return false;
  }

  enum { kLittleMoney, kMuchMoney, kTime };
  // The time option opens with a narrow bracket and closes with a wide one, as it always has.
  const int choice =
      co_await Ask(kWhatToDo, {"少量金钱奖励（20金钱）", "大量金钱奖励（100金钱）", "消耗时间奖励(下回合骰子点数-2）"});
  if (choice == kLittleMoney) co_await PayMoney(hero, 20, 3.8f);
  if (choice == kMuchMoney) co_await PayMoney(hero, 100, 6.8f);
  if (choice == kTime) co_await PayTime(hero, hall.Level);
  co_return true;
}

}  // namespace kalvor::Locations
