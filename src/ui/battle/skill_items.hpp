#pragma once

#include <functional>

#include "config/block_shape.hpp"
#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// A skill or an expansion shape on a `SkillCard`.
class SkillItemUINew : public Component {
 public:
  void Bind(const SkillInstance& skill);
  void Bind(const BlockShape& shape);
  // The shape in place of the icon.
  void ShowBlock() { Object().Set("showsIcon", false); }
  void ShowIcon() { Object().Set("showsIcon", true); }
  void SetEmpty();
};

// A row of the casting order: what the skill costs and deals, and the buttons that move it.
class SkillItemUI : public Component {
 public:
  static constexpr char kTemplate[] = "Assets/BuildSource/Prefabs/Battle/SkillItem.prefab";

  // Either action may be empty.
  void Bind(const MapPlayerPtr& role, const SkillInstancePtr& skill, std::function<void()> upAction,
            std::function<void()> downAction);
  void Refresh(const MapPlayerPtr& role, const SkillInstancePtr& skill);
};

}  // namespace kalvor
