/*
 * Scrolls the layers from a single number, the distance travelled. SetMoveValue turns its change
 * into a shift that each layer scales by its speed, and MoveBackground feeds it frame by frame.
 * LateUpdate then compares it with the last frame's to learn the direction and reuses sprites that
 * have slid out.
 */
#include "map_view/scroll_map/scroll_background.hpp"

#include <algorithm>

#include "engine/core/game_clock.hpp"
#include "engine/core/random.hpp"
#include "map_view/scroll_map/scroll_world.hpp"

namespace kalvor {
namespace {

// Needs three tiles ordered from left to right, an order the rotation keeps. Going forward, once
// the middle tile's centre is at 0.29 of the screen, the leftmost tile moves behind the rightmost
// and its neighbour becomes the middle.
void Loop(std::vector<SceneObject>& tiles, bool isForward) {
  if (tiles.size() != 3) return;
  const QPointF tileWidth(tiles.front().Size().width(), 0);
  const double middle = tiles[1].CanvasRect().center().x() / Stage::Instance().Width();
  if (isForward && middle < 0.3) {
    tiles.front().SetPosition(tiles.back().Position() + tileWidth);
    std::ranges::rotate(tiles, tiles.begin() + 1);
  } else if (!isForward && middle > 0.7) {
    tiles.back().SetPosition(tiles.front().Position() - tileWidth);
    std::ranges::rotate(tiles, tiles.end() - 1);
  }
}

void Respawn(const std::vector<SceneObject>& sprites, ScrollBackground::Range range, bool isForward) {
  const double screen = Stage::Instance().Width();
  for (const SceneObject& sprite : sprites) {
    const QRectF box = sprite.CanvasRect();
    if (isForward ? box.right() >= 0 : box.left() <= screen) continue;
    // On a screen of 1000 with the default range, a sprite that left on the left gets its centre
    // between 1500 and 2500.
    const double beyond = EngineRandom::Range(range.min, range.max) * screen;
    const double x = isForward ? screen + beyond : -beyond;
    sprite.SetPosition(sprite.Position() + QPointF(qRound(x - box.center().x()), 0));
  }
}

}  // namespace

void ScrollBackground::Awake() {
  const auto layer = [this](const char* name, const float& speed) {
    const SceneObject object = Part(name);
    return Layer{object, &speed, object.Position(), object.Children()};
  };
  layers_ = {layer("FarC", m_FarCSpeed), layer("FarB", m_FarBSpeed), layer("FarA", m_FarASpeed),
             layer("Base", m_BaseSpeed), layer("Front", m_FrontSpeed)};
}

void ScrollBackground::SetMoveValue(double value) {
  // Travelling forward shifts the layers left: from 2 to 3 the movement is -1.
  MoveAllLayers({moveValue_ - value, 0});
  moveValue_ = value;
}

void ScrollBackground::MoveAllLayers(QPointF movement) {
  for (Layer& layer : layers_) {
    layer.position += movement * ScrollWorld::kUnit * *layer.speed;
    layer.object.SetPosition(layer.position.toPoint());
  }
}

Task<> ScrollBackground::MoveBackground(double duration, double distance) {
  const double start = moveValue_;
  for (double elapsed = 0; elapsed < duration;) {
    elapsed += GameClock::DeltaTime();
    SetMoveValue(start + distance * std::min(elapsed / duration, 1.0));
    co_await NextFrame();
  }
  // Lands exactly on the target, also for a duration of zero, which skips the loop.
  SetMoveValue(start + distance);
}

// Late, so that this frame's walk is never drawn with a gap.
void ScrollBackground::LateUpdate() {
  const bool isForward = moveValue_ > lastMoveValue_;
  lastMoveValue_ = moveValue_;
  Loop(layers_[Base].sprites, isForward);
  Loop(layers_[FarC].sprites, isForward);
  Respawn(layers_[FarA].sprites, m_RespawnRange, isForward);
  Respawn(layers_[Front].sprites, m_FrontRespawnRange, isForward);
}

}  // namespace kalvor
