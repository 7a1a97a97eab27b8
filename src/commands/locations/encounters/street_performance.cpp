/*
 * Turns the hero's leading attribute into a score and pays it out as money, moved attribute points
 * or experience. The attribute is read before the question, because the text quotes it. Leaving
 * returns at once; for an act, the encounter is dismissed first, then the score is rolled and
 * applied, and AnnounceChange comes last.
 */
#include "commands/locations/encounters.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

constexpr int kBestScore = 60;

// Rolls between half the talent and the talent, both capped. Talent 50 gives the bounds 25 and 51;
// from 120 up they are 60 and 61, so more talent no longer helps.
int RollScore(int talent) {
  return EngineRandom::Range(std::min(talent / 2, kBestScore), std::min(talent, kBestScore) + 1);
}

Task<> BreakStone(const MapPlayerPtr& hero, int score) {
  // The score is a percentage of maximum health: 50 with a maximum of 300 costs 150 health and
  // earns 500 money.
  const int loss = ToInt(static_cast<float>(score) / 100 * static_cast<float>(hero->MaxHealth()));
  const int money = 10 * score;
  ChangeHealth(hero, -loss);
  ChangeMoney(hero, money);
  return Say(Format("你表演了惊险的胸口碎大石！\n失去{0}点生命值，获得{1}金钱", loss, money));
}

Task<> JumpThroughFire(const MapPlayerPtr& hero, int score) {
  constexpr RoleProperty kBody[] = {RoleProperty::Bili, RoleProperty::Gengu, RoleProperty::Shenfa};
  const auto valueOf = [&](RoleProperty attribute) { return hero->GetFinalAttribute(attribute); };
  // The lambda acts as the projection, so attributes are compared by their final values. Ties go
  // to the one listed first in kBody.
  const RoleProperty strongest = *std::ranges::max_element(kBody, {}, valueOf);
  const RoleProperty weakest = *std::ranges::min_element(kBody, {}, valueOf);
  // An attribute brought below zero gives nothing to move.
  const int shift = std::max(0, std::min(score / 4, valueOf(weakest)));
  // The same amount is added here and taken below. A score of 40 asks for 10 points, but a weakest
  // attribute of 6 limits the move to 6.
  hero->AdjustAttribute(strongest, shift);
  hero->AdjustAttribute(weakest, -shift);
  return Say(Format("你表演了精彩的跳火圈！\n{0}提高{1}点\n{2}降低{1}点", strongest, shift, weakest));
}

Task<> Recite(const MapPlayerPtr& hero, int score) {
  const int exp = 8 * score;
  ChangeExp(hero, exp);
  return Say(Format("你优美的诗词朗诵打动了路人！\n获得{0}点经验值", exp));
}

}  // namespace

Task<> StreetPerformanceEvent(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const RoleProperty attribute = LeadingAttribute(*hero);
  const int talent = hero->GetFinalAttribute(attribute);
  enum { kStone, kFire, kPoems, kLeave };
  const int choice = co_await AskOrLeave(
      Format("街头卖艺可以赚取收益，但也有一定风险。\n你当前最高属性为{0}：{1}", attribute, talent),
      {"胸口碎大石(损失生命值，获得金钱)", "跳火圈(最高属性提升，最低属性降低)", "背诵诗词(获得经验值)", "离开"});
  if (choice == kLeave) {
    co_await Say("你选择离开了...");
    co_return;
  }

  co_await Dismiss(context);
  const int score = RollScore(talent);
  if (choice == kStone) co_await BreakStone(hero, score);
  if (choice == kFire) co_await JumpThroughFire(hero, score);
  if (choice == kPoems) co_await Recite(hero, score);
  AnnounceChange(hero);
}

}  // namespace kalvor::Locations
