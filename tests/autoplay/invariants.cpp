/*
 * Checks a run between two steps and returns one sentence for each broken rule, or an empty list
 * if all hold. BrokenInvariants hands one list of faults through the checks of the figures on the
 * map, the hero's board and his belongings, then tests a few numbers itself. No check stops at a
 * fault, so one call can report several. The run must have a hero, since he is dereferenced at
 * once.
 */
#include "autoplay/invariants.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

using Faults = std::vector<std::string>;

// Takes the list by value because it has to sort it; sorting brings equal entries side by side,
// where adjacent_find sees them.
template <class T>
bool HasRepeats(std::vector<T> list) {
  std::ranges::sort(list);
  return std::ranges::adjacent_find(list) != list.end();
}

void CheckFigures(GameRuntimeData& run, Faults& faults) {
  for (const auto& [id, role] : run.Players) {
    const LocationInstance* cell = run.MapInstance.GetLocationInstance(role->CurrentLocation);
    if (!cell || !cell->IsOpen()) faults.push_back(role->Key + " stands off the road.");
    if (role->Id != id) faults.push_back(role->Key + " is registered under the id of another.");
    if (role->Level < 1) faults.push_back(role->Key + " is below level 1.");
  }
}

void CheckBoard(const MapPlayer& hero, Faults& faults) {
  int cellsNeeded = 0;
  for (const SkillInstancePtr& skill : hero.EquippedSkills) {
    cellsNeeded += skill->GetValidBlockCount();
    // Tests the number of cells that the board holds for this skill, so a skill that lies there in
    // part is found too.
    if (std::ssize(hero.Dantian.GetSkillBlocks(*skill)) != skill->GetValidBlockCount())
      faults.push_back(skill->Key + " does not lie on the board in its own shape.");
  }
  int cellsFilled = 0;
  for (const auto& row : hero.Dantian.dantian)
    cellsFilled += static_cast<int>(std::ranges::count(row, BLOCK_STATUS_TYPE::FILLED, &DantianBlockInstance::Status));
  // A surplus means leftovers: with skills of 3 and 4 cells, 8 filled cells are one too many. A
  // shortage is left to the test of each skill above.
  if (cellsFilled > cellsNeeded) faults.push_back("The board has cells that no equipped skill fills.");
  for (const SkillInstancePtr& worn : {hero.Weapon, hero.Armor, hero.Accessory}) {
    if (worn && !hero.IsSkillEquipped(worn)) faults.push_back(worn->Key + " is worn but not on the board.");
  }
}

void CheckBelongings(const MapPlayer& hero, Faults& faults) {
  std::vector<std::string_view> ids;
  for (const SkillInstancePtr& skill : hero.GetAllSkills()) {
    // The views point into the skills themselves, which the hero keeps alive during the check.
    ids.push_back(skill->UUID);
    // An owner that no longer exists locks to null and so counts as a fault as well.
    if (skill->Owner.lock().get() != &hero) faults.push_back(skill->Key + " does not know that the hero owns it.");
  }
  if (HasRepeats(std::move(ids))) faults.push_back("The hero holds one skill twice.");

  // All three piles go into one list, so a card that lies twice in one pile is found as well as
  // one that lies in two.
  std::vector<const MapCardInstance*> cards;
  for (const auto* pile : {&hero.HandCards, &hero.Deck, &hero.DiscardPile}) {
    for (const MapCardInstancePtr& card : *pile) cards.push_back(card.get());
  }
  if (HasRepeats(std::move(cards))) faults.push_back("A map card lies in two places.");
}

}  // namespace

std::vector<std::string> BrokenInvariants(GameRuntimeData& run) {
  Faults faults;
  const MapPlayer& hero = *run.Zhujue();
  CheckFigures(run, faults);
  CheckBoard(hero, faults);
  CheckBelongings(hero, faults);
  if (hero.Health < 0 || hero.Health > hero.MaxHealth())
    faults.push_back(Format("The hero has {0} of {1} health.", hero.Health, hero.MaxHealth()));
  if (hero.Exp < 0 || run.PendingLevelUps < 0) faults.push_back("The hero owes experience.");
  if (run.LifeCount < 1) faults.push_back("The run goes on without a defeat chance.");
  return faults;
}

}  // namespace kalvor
