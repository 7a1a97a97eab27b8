#pragma once

#include <QQuaternion>

#include "engine/scene/component.hpp"

namespace kalvor {

// One die, on the layout Die.qml. It tumbles freely for a moment and is then eased onto the face it has to show.
class DiceRoller : public Component {
 public:
  Task<> RollDice(int faceNumber);
  int TopFace() const;

 private:
  void Awake() override { SetRotation({}); }
  void SetRotation(const QQuaternion& rotation);

  QQuaternion rotation_;
};

}  // namespace kalvor
