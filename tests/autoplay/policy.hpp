#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "autoplay/autoplay.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/core/random.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

class BoardExpansion;
class HeroSetup;
class PawnshopVisit;
class ShopVisit;
class SkillBoardEditor;

// The decisions of a player. A policy reads only what the windows show and acts only through their models. It keeps
// no pointer into the run, which may be loaded anew between any two calls.
class Policy {
 public:
  explicit Policy(std::uint64_t seed) : whim_(seed) {}
  virtual ~Policy() = default;

  virtual void SpendInheritance(HeroSetup& setup) = 0;
  // Whether the card may go into the deck.
  virtual bool Likes(const cfg::MapCard& card) = 0;

  // Whether to play a card of the hand now, and if so where. A card without a target ignores the cell.
  virtual std::optional<LocationInstance*> Aim(const cfg::MapCard& card) = 0;
  virtual int Answer(const DialogRequest& request) = 0;
  // There is at least one card.
  virtual std::size_t Pick(const std::vector<BonusCard>& cards) = 0;
  virtual bool ClosesItemChoice() = 0;

  virtual void Arrange(SkillBoardEditor& board) = 0;
  virtual void Expand(BoardExpansion& expansion) = 0;
  virtual void Shop(ShopVisit& shop) = 0;
  // Sells one skill from an over-full bag, in a shop that is in its selling mode.
  virtual void MakeRoom(ShopVisit& shop) = 0;
  virtual void Gamble(PawnshopVisit& pawnshop) = 0;

  // The player's whims have a generator of their own, so that they use up none of the game's luck.
  std::size_t AnyBelow(std::size_t count) { return static_cast<std::size_t>(whim_.NextBits() % count); }
  bool Chance(double probability) { return whim_.NextDouble() < probability; }
  template <class T>
  T AnyOf(const std::vector<T>& list) {
    return list.empty() ? T{} : list[AnyBelow(list.size())];
  }
  template <class T>
  std::vector<T> Shuffled(std::vector<T> list) {
    for (std::size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[AnyBelow(left)]);
    return list;
  }

 private:
  Random whim_;
};

std::unique_ptr<Policy> MakeGreedyPolicy(std::uint64_t seed);
std::unique_ptr<Policy> MakeRandomPolicy(std::uint64_t seed);

// The hero of the current run.
MapPlayerPtr TheHero();

// The inheritance item that stands for a difficulty from 0 to 5.
std::string DifficultyItem(int difficulty);
bool IsDifficultyItem(const cfg::InheritItem& item);

}  // namespace kalvor
