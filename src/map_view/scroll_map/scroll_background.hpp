#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.hpp"

namespace kalvor {

// Five layers that slide past at different speeds. Each is the part of its name, and its children are its sprites.
class ScrollBackground : public Component {
 public:
  // How far beyond the edge a scattered sprite comes back, in screen widths.
  struct Range {
    float min = 0.5f;
    float max = 1.5f;
  };

  // The distance travelled, in world units.
  double MoveValue() const { return moveValue_; }
  void SetMoveValue(double value);
  // Each layer moves by its own share of `movement`.
  void MoveAllLayers(QPointF movement);
  Task<> MoveBackground(double duration, double distance);

  float m_FarCSpeed = 0;
  float m_FarBSpeed = 0.2f;
  float m_FarASpeed = 0.4f;
  float m_BaseSpeed = 1;
  float m_FrontSpeed = 1.2f;
  Range m_RespawnRange;
  Range m_FrontRespawnRange;

 private:
  struct Layer {
    SceneObject object;
    const float* speed = nullptr;
    QPointF position;  // exact, while the object stays on whole pixels so that tiles show no seam
    std::vector<SceneObject> sprites;
  };
  enum LayerIndex { FarC, FarB, FarA, Base, Front, LayerCount };

  void Awake() override;
  void LateUpdate() override;

  std::array<Layer, LayerCount> layers_;
  double moveValue_ = 0;
  double lastMoveValue_ = 0;
};

}  // namespace kalvor
