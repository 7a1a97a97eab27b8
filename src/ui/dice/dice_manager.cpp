/*
 * Lays out one die for each point in a centred row and starts them together, returning a task for
 * the whole throw.
 */
#include "ui/dice/dice_manager.hpp"

#include <algorithm>

#include "engine/scene/resource_loader.hpp"
#include "ui/dice/dice_roller.hpp"

namespace kalvor {

Task<> DiceManager::RollDice(std::vector<int> dicePoints) {
  ResetDice();
  const QSizeF room = Object().Size();
  const auto count = static_cast<double>(dicePoints.size());
  // In a room of 300 by 100, two dice are 100 wide and start at x = 50; five shrink to 60 and
  // start at 0. The lower bound of 1 avoids a division by zero for an empty throw.
  const double size = std::min(room.height(), room.width() / std::max(count, 1.0));
  QPointF place((room.width() - count * size) / 2, (room.height() - size) / 2);
  std::vector<Task<>> rolls;
  for (const int point : dicePoints) {
    auto* die = ResourceLoader::CreateAssetInstance<DiceRoller>(ResourceLoader::UITemplateAddress("Die"), Object());
    if (!die) break;
    dice_.push_back(die->Object().SetSize({size, size}).SetPosition(place));
    rolls.push_back(die->RollDice(point));
    place.rx() += size;
  }
  return WhenAll(std::move(rolls));
}

void DiceManager::ResetDice() {
  for (const SceneObject& die : std::exchange(dice_, {})) die.Destroy();
}

}  // namespace kalvor
