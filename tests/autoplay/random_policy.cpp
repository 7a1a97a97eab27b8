/*
 * Makes random moves in each window, most of them without asking whether they make sense, so that
 * the game's models also meet moves that they have to turn down. The loops go on with the chance
 * kGoesOn, or one half for gambling, so their length varies and has no fixed limit. All the draws
 * come from the policy's own generator, so their number and order decide what the later ones give.
 */
#include "autoplay/policy.hpp"
#include "rules/models/board_expansion.hpp"
#include "rules/models/placement_search.hpp"
#include "rules/models/shop_visit.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "rules/setup/hero_setup.hpp"
#include "run/map_card_play.hpp"

namespace kalvor {
namespace {

// In a window with a close button, closing is one of the moves.
constexpr double kGoesOn = 0.75;

class RandomPolicy final : public Policy {
 public:
  using Policy::Policy;

  void SpendInheritance(HeroSetup& setup) override {
    for (const HeroSetup::InheritRow& row : Shuffled(setup.InheritItems())) {
      // The cost is not looked at, so an item may be asked for that the points do not cover.
      // Difficulty items are left out, as the difficulty is not a matter of whim.
      if (!IsDifficultyItem(*row.item) && Chance(0.5)) setup.SetInherit(*row.item, true);
    }
    while (Chance(kGoesOn)) setup.Raise(AnyBelow(HeroSetup::kAttributeCount));
    // The attribute is drawn anew, so it may be one that was not raised above.
    setup.Lower(AnyBelow(HeroSetup::kAttributeCount));
  }

  bool Likes(const cfg::MapCard&) override { return true; }

  std::optional<LocationInstance*> Aim(const cfg::MapCard&) override {
    if (Chance(0.5)) return std::nullopt;
    // Without candidates AnyOf gives null, which still counts as an answer: the card is tried
    // without a cell.
    return AnyOf(MapCardPlay::Candidates());
  }

  // There must be at least one button, because AnyBelow divides by the count.
  int Answer(const DialogRequest& request) override { return static_cast<int>(AnyBelow(request.buttons.size())); }
  std::size_t Pick(const std::vector<BonusCard>& cards) override { return AnyBelow(cards.size()); }
  bool ClosesItemChoice() override { return !Chance(kGoesOn); }

  void Arrange(SkillBoardEditor& board) override {
    const MapPlayer& hero = *board.Player();
    while (Chance(kGoesOn)) {
      // The numbers 4 and 5 both fall to the default, so placing a skill is twice as likely as
      // each of the other moves.
      switch (AnyBelow(6)) {
        case 0: board.Lift(AnyRow(hero.Dantian), AnyColumn(hero.Dantian)); break;
        case 1: board.MoveUp(AnyOf(hero.EquippedSkills)); break;
        case 2: board.MoveDown(AnyOf(hero.EquippedSkills)); break;
        case 3:
          // The second draw keeps resets rare, at 1/6 * 0.2 or one move in 30; more of them would
          // keep the board nearly empty.
          if (Chance(0.2)) board.Reset();
          break;
        default:
          if (const SkillInstancePtr skill = AnyOf(hero.Skills)) {
            if (const auto spot = AnySpot(hero.Dantian, skill, skill->Shape(), board)) board.Place(*spot);
          }
      }
    }
  }

  void Expand(BoardExpansion& expansion) override {
    while (!expansion.IsFinished() && Chance(kGoesOn)) {
      const std::size_t shape = AnyBelow(expansion.Shapes().size());
      // An expansion places a bare shape, so there is no skill to hand over.
      const auto spot = AnySpot(expansion.Player()->Dantian, nullptr, expansion.Shapes()[shape], expansion);
      if (spot) expansion.Place(shape, *spot);
    }
  }

  void Shop(ShopVisit& shop) override {
    using enum ShopVisit::OperationType;
    while (Chance(kGoesOn)) {
      // The numbers 2 and 3 both trade, so half of the moves buy or sell if the list has an item.
      const std::size_t move = AnyBelow(4);
      // Drawn before the mode can change, so the item belongs to the list of the mode in which it
      // is traded.
      const ShopItemPtr item = AnyOf(shop.Listed());
      if (move == 0) {
        shop.SetMode(shop.Mode() == Buy ? Sell : Buy);
      } else if (move == 1) {
        shop.Refresh();
      } else if (item) {
        shop.Mode() == Buy ? shop.Buy(item) : shop.Sell(item);
      }
    }
  }

  void MakeRoom(ShopVisit& shop) override { shop.Sell(AnyOf(shop.Listed())); }

  void Gamble(PawnshopVisit& pawnshop) override {
    while (Chance(0.5)) pawnshop.Gamble();
  }

 private:
  int AnyRow(const Dantian& board) { return static_cast<int>(AnyBelow(board.Height)); }
  int AnyColumn(const Dantian& board) { return static_cast<int>(AnyBelow(board.Width)); }

  std::optional<SetSkillInfo> AnySpot(const Dantian& board, const SkillInstancePtr& skill, const BlockShape& shape,
                                      const auto& editor) {
    std::optional<SetSkillInfo> chosen;
    std::size_t seen = 0;
    SearchPlacement(board, skill, shape, [&](const SetSkillInfo& spot) {
      // Picks evenly among the possible spots without storing them: the n-th one replaces the
      // choice with the chance 1/n. Of three, the first is kept with 1/2 * 2/3 = 1/3, like the
      // others. CanPlace must be asked first, or spots that are not allowed would count in n and
      // spoil the odds.
      if (editor.CanPlace(spot) && AnyBelow(++seen) == 0) chosen = spot;
      return false;
    });
    return chosen;
  }
};

}  // namespace

std::unique_ptr<Policy> MakeRandomPolicy(std::uint64_t seed) { return std::make_unique<RandomPolicy>(seed); }

}  // namespace kalvor
