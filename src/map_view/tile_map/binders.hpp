#pragma once

#include <functional>
#include <string>

#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// Lets something that stands on the map explain itself in the hint panel. Its object has a part "body" to point at.
class HintBinder : public Component {
 public:
  bool Contains(QPointF canvasPoint) const;

  // Pointing at the object is pointing at this cell.
  virtual GridPos Cell() const = 0;
  virtual void OnPointerEnter() = 0;
  // In every frame in which a single finger lies on it.
  void OnTouch();

 private:
  virtual void ShowToFinger() { OnPointerEnter(); }
};

class MapPlayerBinder : public HintBinder {
 public:
  void Bind(MapPlayerPtr player) { player_ = std::move(player); }
  GridPos Cell() const override;
  // Describes the role as it would enter a battle.
  void OnPointerEnter() override;

 private:
  void ShowToFinger() override;

  MapPlayerPtr player_;
};

// For buildings and gods.
class MapObjectBinder : public HintBinder {
 public:
  using TextSource = std::function<std::string()>;

  explicit MapObjectBinder(GridPos cell) : cell_(cell) {}

  void Bind(TextSource getShowName, TextSource getShowInfo);
  // To whatever kind and level the cell has when it is asked.
  void BindBuilding();
  GridPos Cell() const override { return cell_; }
  void OnPointerEnter() override;

 private:
  GridPos cell_;
  TextSource getShowName_, getShowInfo_;
};

}  // namespace kalvor
