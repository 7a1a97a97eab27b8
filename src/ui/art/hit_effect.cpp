/*
 * Loads the layout of an effect under its parent, runs its `progress` to 1 at an even pace and
 * destroys it at the end, so a caller must not rely on the returned object after
 * kHitEffectSeconds.
 */
#include "ui/art/hit_effect.hpp"

#include "engine/scene/resource_loader.hpp"
#include "engine/scene/tween.hpp"

namespace kalvor {

SceneObject PlayHitEffect(std::string_view name, const SceneObject& parent, QPointF centre, bool towardsLeft) {
  const std::string address = ConStr::SFXPath + std::string(name.empty() ? "hit-blue-1" : name) + ".prefab";
  SceneObject effect = ResourceLoader::CreateAssetInstance(address, parent);
  if (!effect) return {};
  effect.SetCenter(centre).Set("mirror", towardsLeft);
  Tweens::To(effect, "progress", 1.0, kHitEffectSeconds).SetEase(QEasingCurve::Linear).OnComplete([effect] {
    effect.Destroy();
  });
  return effect;
}

}  // namespace kalvor
