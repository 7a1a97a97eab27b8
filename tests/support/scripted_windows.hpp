#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "rules/game_windows.hpp"
#include "rules/models/battle_preparation.hpp"
#include "rules/models/battle_session.hpp"
#include "rules/models/board_expansion.hpp"

namespace kalvor {

// The player of a test, at the game's windows. While it lives it gets every window, notes it and drives its real model
// at once. Left alone it takes the first card, buys nothing, places what fits and lets battles take their course.
// Battles follow the game clock: step it, as Finish does.
//
//   windows.Pick({0, "金钱"});  // the next two cards: by index, by a part of title or description
//   windows.Throw({6, 6});      // the dice of the next check
//   windows.winner = ScriptedWindows::Side::Enemy;
//   windows.inShop = [](ShopVisit& shop) { shop.Buy(shop.Listed().at(0)); };
class ScriptedWindows : public IGameWindows {
 public:
  enum class Kind { Bonus, Shop, Pawnshop, Item, Merge, Check, Expansion, Preparation, Battle };
  enum class Side { Player, Enemy };

  struct Opened {
    Kind kind;
    std::string title{};
    std::vector<BonusCard> cards{};  // of a bonus choice: those it showed last
    ShopItems goods{};
  };
  struct Battle {
    std::vector<MapPlayerPtr> players;
    std::vector<MapPlayerPtr> enemies;
    BattleResultInfo result{};
  };
  using Choice = std::variant<int, std::string>;

  // As a pick: the close button of an item choice.
  static constexpr int kClose = -1;

  ScriptedWindows() { GameWindows::Install(this); }
  ~ScriptedWindows() override;

  // A bonus choice takes one pick for the collection and, when that offers cards, one more. A pick that fits no card is
  // an error.
  void Pick(std::initializer_list<Choice> choices) { picks_.insert(picks_.end(), choices); }
  bool HasPicksLeft() const { return !picks_.empty(); }
  void Throw(std::initializer_list<int> points) { throws_.emplace_back(points); }

  int Count(Kind kind) const;
  const Opened& Last() const { return opened.at(opened.size() - 1); }

  // What the default steps do, for scripts that add to them.
  static void EquipWhatFits(const MapPlayerPtr& role);
  static void PlaceAllShapes(BoardExpansion& expansion);

  Task<> ShowBonusChoice(std::shared_ptr<BonusChoice> choice) override;
  Task<> ShowShop(std::shared_ptr<ShopVisit> visit) override;
  Task<> ShowPawnshop(std::shared_ptr<PawnshopVisit> visit) override;
  Task<std::optional<std::size_t>> ShowItemChoice(std::string title, std::vector<BonusCard> cards) override;
  Task<> ShowSkillMerge(std::shared_ptr<SkillMerge> merge) override;
  Task<> ShowPropertyCheck(std::shared_ptr<PropertyCheck> check) override;
  Task<> ShowBoardExpansion(std::shared_ptr<BoardExpansion> expansion) override;
  Task<> ShowBattlePreparation(std::shared_ptr<BattlePreparation> preparation) override;
  Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session) override;

  std::vector<Opened> opened;
  std::vector<Battle> battles;

  // Decides once the picks have run out.
  std::function<int(const std::vector<BonusCard>&)> otherwise = [](const std::vector<BonusCard>&) { return 0; };
  // Afterwards skills are sold until the shop lets the hero go.
  std::function<void(ShopVisit&)> inShop = [](ShopVisit&) {};
  std::function<void(PawnshopVisit&)> inPawnshop = [](PawnshopVisit&) {};
  std::function<void(BoardExpansion&)> inExpansion = PlaceAllShapes;
  std::function<void(BattlePreparation&)> beforeBattle = [](BattlePreparation& panel) {
    EquipWhatFits(panel.Player());
  };
  // Fells the other side before anybody acts, in every battle from now on.
  std::optional<Side> winner;

 private:
  int NextPick(const std::vector<BonusCard>& cards);

  std::deque<Choice> picks_;
  std::deque<std::vector<int>> throws_;
};

}  // namespace kalvor
