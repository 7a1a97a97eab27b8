/*
 * Plays by scoring what is on offer and taking the best. Appraisal puts a number on skills, goods,
 * bonus cards and answers, and Ranked or Best turns the numbers into an order. Map cards are
 * judged by words in their description instead; Likes and Aim both ask TargetOf, so they agree on
 * which cards are of use. Besides its whims, the policy remembers just a digest of the board it
 * last laid out and the ids of the skills it has considered, which let Arrange leave the board
 * alone when there is no news.
 */
#include <algorithm>
#include <map>
#include <unordered_set>

#include "autoplay/appraisal.hpp"
#include "autoplay/journal.hpp"
#include "autoplay/policy.hpp"
#include "data/game_runtime_data.hpp"
#include "data/skill_instance.hpp"
#include "data/xinfa_instance.hpp"
#include "engine/core/text.hpp"
#include "rules/models/board_expansion.hpp"
#include "rules/models/shop_visit.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "rules/setup/hero_setup.hpp"
#include "run/map_card_play.hpp"

namespace kalvor {
namespace {

enum class Target { Nowhere, FreeCell, Enemy };

// What he makes of a map card, by the first of these words in its description. Cards that he does not understand
// stay out of his deck and in his hand.
constexpr std::pair<std::string_view, Target> kCardWords[] = {
    {"诅咒", Target::Nowhere},      {"「", Target::Nowhere},    {"丢掉", Target::Nowhere},  {"新来", Target::Nowhere},
    {"陷阱：", Target::Enemy},      {"除掉", Target::Enemy},    {"偷学", Target::Enemy},    {"恢复", Target::FreeCell},
    {"商店", Target::FreeCell},     {"奇遇", Target::FreeCell}, {"各+", Target::FreeCell},  {"武学", Target::FreeCell},
    {"获得", Target::FreeCell},     {"丹田", Target::FreeCell}, {"请到", Target::FreeCell}, {"捣毁", Target::FreeCell},
    {"招来一名", Target::FreeCell},
};

Target TargetOf(const cfg::MapCard& card) {
  // The order of the table decides, not the order of the words in the text: a description with
  // both 恢复 and 诅咒 gives Nowhere, because 诅咒 stands earlier in the table.
  for (const auto& [word, target] : kCardWords) {
    if (Contains(card.Desc, word)) return target;
  }
  return Target::Nowhere;
}

// Stays the same for as long as nobody but the player touches the board.
std::uint64_t LookOf(const MapPlayer& hero) {
  // Positions are left out, so moving a skill to other cells does not count as a change. The order
  // of EquippedSkills does count.
  Digest digest;
  digest.Add(hero.EquippedXinfa->Key);
  digest.Add(hero.Dantian.GetEmptyBlockCount());
  for (const SkillInstancePtr& skill : hero.EquippedSkills) digest.Add(skill->UUID);
  return digest.Value();
}

// Whether the skill would fit in, or is better than one on the board; a second of a kind has to beat the first.
bool DeservesAPlace(const SkillInstancePtr& skill, const MapPlayer& hero) {
  const Appraisal worth(hero);
  const double merit = worth.ForItsRoom(*skill);
  // Strictly less, so a skill of equal merit does not push out one that is already placed.
  const auto isWorse = [&](const SkillInstancePtr& placed) { return worth.ForItsRoom(*placed) < merit; };
  for (const SkillInstancePtr& placed : hero.EquippedSkills) {
    // The first placed skill with the same OriginSkill settles the matter, even when there are
    // enough empty cells for both.
    if (placed->Data().OriginSkill == skill->Data().OriginSkill) return isWorse(placed);
  }
  // Enough empty cells do not prove that the shape fits between the others. This is a cheap guess;
  // the search in PlaceIfItFits has the last word.
  return skill->GetValidBlockCount() <= hero.Dantian.GetEmptyBlockCount() ||
         std::ranges::any_of(hero.EquippedSkills, isWorse);
}

// The highest score first, and equals in their order.
template <class T>
std::vector<T> Ranked(const std::vector<T>& list, auto score) {
  // A multimap puts a new entry behind those with an equal key, which keeps equals in their order.
  // The score is computed once for each entry.
  std::multimap<double, T, std::greater<>> scored;
  for (const T& entry : list) scored.emplace(score(entry), entry);
  std::vector<T> ranked;
  for (auto& entry : scored) ranked.push_back(std::move(entry.second));
  return ranked;
}

const cfg::Skill* SkillOf(const ShopItem& item) {
  // The key is cut at its last underscore, so the name may hold underscores too: "a_b_3" gives the
  // skill "a_b" with star 3.
  const std::size_t star = item.Key.rfind('_');
  return ConfigTables::Tables().TbSkills.Get(item.Key.substr(0, star), ParseInt(item.Key.substr(star + 1)));
}

double WorthOf(const ShopItem& item, const MapPlayer& hero) {
  using enum ShopItem::ItemType;
  const Appraisal worth(hero);
  // The smith lists the hero's own skills.
  if (item.Type == Skill && !item.Deliver) {
    const cfg::Skill& skill = *SkillOf(item);
    // Compares addresses, so it is a match only if both refer to the same row of the table.
    const auto isPlaced = [&](const SkillInstancePtr& placed) { return &placed->Data() == &skill; };
    // With the quarter, a placed skill must be worth at least 2 to reach kWorthBuying: 0.25 * 2 =
    // 0.5. One that is not on the board gets 0 and is passed over.
    return std::ranges::any_of(hero.EquippedSkills, isPlaced) ? 0.25 * worth.OfSkill(skill) : 0;
  }
  if (item.Type == Skill) return worth.OfGaining(*SkillOf(item));
  if (item.Type == ReplaceInternalSkill) return worth.OfInnerArt(ConfigTables::Tables().TbXinfa.Get(item.Key));
  // A teammate has a flat worth above kWorthBuying, so BuyWhatHelps tries to buy one whenever the
  // money suffices.
  return item.Type == Teammate ? 3 : worth.OfEffect(item.Info);
}

// Plays by the first impression: the better-looking card, the stronger skills first, and money is there to be spent.
class GreedyPolicy final : public Policy {
 public:
  using Policy::Policy;

  void SpendInheritance(HeroSetup& setup) override {
    for (const HeroSetup::InheritRow& row : Shuffled(setup.InheritItems())) {
      // The remaining points are asked for anew at each row, since the items taken before may have
      // used them up. The shuffle varies which items get the first claim on them.
      if (!IsDifficultyItem(*row.item) && row.item->Cost <= setup.RemainingPoints()) setup.SetInherit(*row.item, true);
    }
    // Draws another attribute on each pass and stops at the first Raise that returns false,
    // without trying the other attributes.
    while (setup.Raise(AnyBelow(HeroSetup::kAttributeCount))) {
    }
  }

  bool Likes(const cfg::MapCard& card) override { return TargetOf(card) != Target::Nowhere; }

  std::optional<LocationInstance*> Aim(const cfg::MapCard& card) override {
    const Target target = TargetOf(card);
    if (target == Target::Nowhere) return std::nullopt;
    // A null cell inside the optional means that the card is played without a target; an empty
    // optional means that it stays in the hand.
    if (!MapCardPlay::NeedsTarget(card)) return nullptr;
    MapInstance& map = GameRuntimeData::Instance().MapInstance;
    std::vector<LocationInstance*> cells = MapCardPlay::Candidates();
    std::erase_if(cells, [&](const LocationInstance* cell) {
      if (target == Target::Enemy) return !map.HasEnemyInLocation(cell->Position);
      // A cell counts as free if nobody stands on it and its location is still the original one.
      return map.HasPlayerInLocation(cell->Position) || cell->LocationId != cell->OriginLocationId;
    });
    // Must come before AnyOf, which gives null for an empty list. Aim would then return a null
    // cell, which says to play the card.
    if (cells.empty()) return std::nullopt;
    return AnyOf(cells);
  }

  int Answer(const DialogRequest& request) override {
    const Appraisal worth(*TheHero());
    return static_cast<int>(Best(request.buttons, [&](const auto& text) { return worth.OfAnswer(text); }));
  }

  std::size_t Pick(const std::vector<BonusCard>& cards) override {
    const Appraisal worth(*TheHero());
    return Best(cards, [&](const BonusCard& card) { return worth.OfCard(card); });
  }

  bool ClosesItemChoice() override { return false; }

  void Arrange(SkillBoardEditor& board) override {
    const MapPlayer& hero = *board.Player();
    bool hasNews = LookOf(hero) != arranged_;
    for (const SkillInstancePtr& skill : hero.GetAllSkills()) {
      // The insertion stands first so that each skill is noted even when there is news already. A
      // skill that was turned down is not judged again, but it gets another chance when something
      // else causes a new layout.
      if (seen_.insert(skill->UUID).second) hasNews = hasNews || DeservesAPlace(skill, hero);
    }
    if (!hasNews) return;
    board.Reset();
    const Appraisal worth(hero);
    // Ranked returns a list of its own, so the loop below does not depend on what placing a skill
    // does to hero.Skills.
    auto skills = Ranked(hero.Skills, [&](const SkillInstancePtr& skill) { return worth.ForItsRoom(*skill); });
    // Whatever else he has, he must be able to strike.
    const auto attack = std::ranges::find_if(skills, [](const auto& s) { return Appraisal::IsAttack(s->Data()); });
    // Moves the best attack to the front and keeps the order of the rest: A, B, attack, C becomes
    // attack, A, B, C.
    if (attack != skills.end()) std::rotate(skills.begin(), attack, attack + 1);
    for (const SkillInstancePtr& skill : skills) PlaceIfItFits(board, skill);
    // Taken after the placing, so that the next call compares the board with this layout and not
    // with the one before it.
    arranged_ = LookOf(hero);
  }

  void Expand(BoardExpansion& expansion) override {
    while (!expansion.IsFinished()) {
      const auto spot = expansion.FindPlacement(0);
      // Gives up as soon as the first shape has no spot, even if a later shape would have one;
      // without the return the loop would not end.
      if (!spot) return;
      expansion.Place(0, *spot);
    }
  }

  void Shop(ShopVisit& shop) override {
    if (!shop.MoneyText().starts_with("金钱")) return;
    BuyWhatHelps(shop);
    // Refresh stands last, so it is not called when the limit is reached or the money is below
    // kRich. Including the purchase above, the goods are gone through at most three times.
    for (int refreshes = 0; refreshes < kMostRefreshes && TheHero()->Money() >= kRich && shop.Refresh(); ++refreshes)
      BuyWhatHelps(shop);
  }

  void MakeRoom(ShopVisit& shop) override {
    const MapPlayerPtr hero = TheHero();
    const Appraisal worth(*hero);
    const ShopItems listed = shop.Listed();
    // The minus sign turns the order of Ranked round, so that the least useful skill comes first.
    const auto uselessness = [&](const SkillInstancePtr& skill) { return -worth.OfGaining(skill->Data()); };
    for (const SkillInstancePtr& skill : Ranked(hero->Skills, uselessness)) {
      // A row is matched to its skill by name and price. If no row matches or the sale fails, the
      // next skill is tried.
      const auto row = std::ranges::find_if(listed, [&](const ShopItemPtr& item) {
        return item->Name == skill->Data().Name && item->Price == skill->GetSellPrice();
      });
      if (row != listed.end() && shop.Sell(*row)) return;
    }
    // The last resort when no skill could be sold above. The list must not be empty.
    shop.Sell(listed.front());
  }

  void Gamble(PawnshopVisit&) override {}

 private:
  static constexpr int kRich = 200;
  static constexpr int kMostRefreshes = 2;
  static constexpr double kWorthBuying = 0.5;

  // A whim decides between equals.
  template <class T>
  std::size_t Best(const std::vector<T>& options, auto score) {
    std::vector<std::size_t> places(options.size());
    for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
    // Ranks places instead of options, because the caller needs an index. Ranked keeps the
    // shuffled order among equals: with the scores 1, 3 and 3, the second and third options are
    // equally likely. The options must not be empty, or front() has nothing to return.
    return Ranked(Shuffled(std::move(places)), [&](std::size_t place) { return score(options[place]); }).front();
  }

  static void PlaceIfItFits(SkillBoardEditor& board, const SkillInstancePtr& skill) {
    MapPlayer& hero = *board.Player();
    const SkillInstancePtr* slot = hero.GetEquipmentSlot(*skill);
    // Turns the skill away if its equipment slot is taken or it has more cells than are empty,
    // which spares the search for a spot. A null slot pointer is no obstacle.
    if ((slot && *slot) || skill->GetValidBlockCount() > hero.Dantian.GetEmptyBlockCount()) return;
    if (const auto spot = board.FindPlacement(skill)) board.Place(*spot);
  }

  static void BuyWhatHelps(ShopVisit& shop) {
    const MapPlayerPtr hero = TheHero();
    const auto worth = [&](const ShopItemPtr& item) { return WorthOf(*item, *hero); };
    for (const ShopItemPtr& item : Ranked(shop.Listed(), worth)) {
      // Money and worth are both read again here, since an earlier purchase may have changed the
      // hero. The order of the goods stays as first ranked.
      if (item->Price <= hero->Money() && worth(item) >= kWorthBuying) shop.Buy(item);
    }
  }

  std::uint64_t arranged_ = 0;
  std::unordered_set<std::string> seen_;  // The skills that he has considered for the board.
};

}  // namespace

std::unique_ptr<Policy> MakeGreedyPolicy(std::uint64_t seed) { return std::make_unique<GreedyPolicy>(seed); }

}  // namespace kalvor
