#pragma once

#include <string>

#include "config/enums.hpp"
#include "engine/scene/component.hpp"

namespace kalvor {

// One cell of a board or a shape. It has a resting look, which a placement preview covers for a while.
class BlockUI : public Component {
 public:
  // The colour that binds the cells of a piece together.
  static QColor GroundOf(BlockType type);

  // Throws std::out_of_range for a value that is no block type.
  void SetShape(BlockType type);
  // A cell of the board that has yet to be opened. It keeps its picture until a preview over the board is cleared.
  void SetLocked();

  // A red cell that tells how long its skill has to rest.
  void SetSkillUsed(std::string cd);
  void ShowPreview(bool fits);
  void ResetInitStatus();
  void SetHighlight(bool isShow) { Object().Set("highlight", isShow); }
  // The small text in its corner.
  void SetEffect(std::string_view text) { Object().Set("effect", text); }

  BlockType Type() const { return type_; }
  const std::string& ImageIndex() const { return imageIndex_; }

 protected:
  // A new cell is blank.
  void Awake() override { SetImageIndex("0"); }

 private:
  void SetImageIndex(std::string_view index);

  BlockType type_ = BlockType::Locked;
  std::string imageIndex_;
  std::string initText_;
};

}  // namespace kalvor
