#pragma once

#include <vector>

#include "engine/scene/component.hpp"

namespace kalvor {

// Shows a throw whose points the rules have decided. Attach it to any item that has a size: the dice come to rest side
// by side in its middle, as large as its height allows.
class DiceManager : public Component {
 public:
  // Throws one die for each point, all at once, in place of those that lie there. Completes when every die rests.
  Task<> RollDice(std::vector<int> dicePoints);
  // Takes the dice away.
  void ResetDice();

 private:
  std::vector<SceneObject> dice_;
};

}  // namespace kalvor
