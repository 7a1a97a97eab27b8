#pragma once

#include "config/enums.hpp"
#include "config/record.hpp"

namespace kalvor::cfg {

// The polyomino of a skill or the board of an inner art, written as lines of comma-separated cell
// words. Row 0 is the LAST line. The text is parsed on first use, so a bad one throws then.
class BlockShape {
 public:
  template <class T>
  struct Pos {
    T row{};
    T column{};
    friend bool operator==(const Pos&, const Pos&) = default;
  };
  // `BlockType` values by row, then column.
  using Grid = std::vector<std::vector<int>>;

  KALVOR_RECORD(BlockShape);
  KALVOR_FIELD(std::string, Content);

  BlockShape() = default;
  explicit BlockShape(std::string content) : Content(std::move(content)) {}

  const Grid& Shape() const { return shape_.empty() ? ParseContent() : shape_; }
  int Width() const { return static_cast<int>(Shape().front().size()); }
  int Height() const { return static_cast<int>(Shape().size()); }

  // -1 outside the grid.
  int GetShape(int row, int column) const;
  BlockType GetBlockType(int row, int column) const { return static_cast<BlockType>(GetShape(row, column)); }
  // Changes one cell of the grid of a shape of one's own; `Content` keeps the text it was made from.
  void SetBlockType(int row, int column, BlockType type);

  // Turned counter-clockwise by 0 to 3 quarter turns.
  BlockShape Rotate(int direction) const;

  // Cells that are neither locked nor empty.
  int GetValidBlockCount() const;
  // The cell by which the shape is anchored on a board.
  Pos<int> GetCenterPos() const { return {(Height() - 1) / 2, (Width() - 1) / 2}; }
  Pos<float> GetCenterPosFloat() const;
  Pos<int> GetOffsetPos(Pos<int> centerPos) const;
  bool IsEvenWidthOrHeight() const { return Height() % 2 == 0 || Width() % 2 == 0; }

  static BlockType ParseShapeTypeToEnum(std::string_view key);
  static int ParseShapeTypeToInt(std::string_view key) { return static_cast<int>(ParseShapeTypeToEnum(key)); }
  // The word that a shape text has for one cell.
  static std::string_view WordOf(BlockType type);

  // A shape larger than any board is refused when the tables load; its words are read on first use.
  void CheckNumbers() const;

 private:
  const Grid& ParseContent() const;

  mutable Grid shape_;
};

}  // namespace kalvor::cfg

namespace kalvor {
using cfg::BlockShape;
}  // namespace kalvor
