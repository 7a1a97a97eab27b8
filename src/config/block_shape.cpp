/*
 * Turns the text of a block shape into a grid of cell types and back, and rotates, measures and
 * edits that grid. Text runs from the top line down while row 0 of the grid is the bottom line, so
 * Parse and Write both reverse the rows. ParseContent keeps its result in shape_, from which the
 * cell methods read.
 */
#include "config/block_shape.hpp"

#include <algorithm>
#include <stdexcept>

#include "config/config_error.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {
namespace {

using Grid = BlockShape::Grid;

struct CellWord {
  std::string_view word;
  BlockType type;
};

// A type is written as the first of its words.
constexpr CellWord kCellWords[] = {
    {"0", BlockType::Locked}, {"1", BlockType::Empty},     {"空", BlockType::Empty},      {"金", BlockType::Metal},
    {"木", BlockType::Wood},  {"水", BlockType::Water},    {"火", BlockType::Fire},       {"土", BlockType::Earth},
    {"无", BlockType::Void},  {"X", BlockType::Extention}, {"万", BlockType::Omnipotent}, {"汪", BlockType::Doggy},
};

// From the top line down.
TextList Lines(std::string content) {
  // A Windows line end becomes two breaks, and the empty line between them is erased below
  // together with any blank lines.
  std::ranges::replace(content, '\r', '\n');
  TextList lines = Split(content, '\n');
  std::erase(lines, "");
  return lines;
}

Grid Parse(const std::string& content) {
  TextList lines = Lines(content);
  if (lines.empty()) throw std::runtime_error("A block shape has no rows.");
  std::ranges::reverse(lines);

  Grid grid;
  for (const std::string& line : lines) {
    const TextList words = Split(line, ',');
    // Each row must be as wide as the first; QuarterTurn relies on this when it reads whole
    // columns.
    if (!grid.empty() && words.size() != grid.front().size()) throw std::runtime_error("每一行的数量不一致。");
    std::vector<int>& row = grid.emplace_back();
    for (const std::string& word : words) row.push_back(BlockShape::ParseShapeTypeToInt(word));
  }
  return grid;
}

// The gap is empty before the first cell, a comma within a row and a line break before the next
// row. Cells get the first word of their type, so text read as 空 is written as 1.
std::string Write(const Grid& grid) {
  std::string text;
  std::string_view gap;
  for (auto row = grid.rbegin(); row != grid.rend(); ++row) {
    for (const int cell : *row) {
      text.append(gap).append(BlockShape::WordOf(static_cast<BlockType>(cell)));
      gap = ",";
    }
    gap = "\r\n";
  }
  return text;
}

// Each column, read from the last row to the first, becomes a row. {{1,2},{3,4}} turns into
// {{3,1},{4,2}}, a counter-clockwise turn when row 0 is drawn at the bottom. The grid must have a
// row.
Grid QuarterTurn(const Grid& grid) {
  Grid turned(grid.front().size());
  for (std::size_t column = 0; column < turned.size(); ++column) {
    turned[column].reserve(grid.size());
    for (auto row = grid.rbegin(); row != grid.rend(); ++row) turned[column].push_back((*row)[column]);
  }
  return turned;
}

}  // namespace

const Grid& BlockShape::ParseContent() const { return shape_ = Parse(Content); }

// Counts in the raw text without parsing it, so uneven rows or unknown words do not throw here.
void BlockShape::CheckNumbers() const {
  const TextList lines = Lines(Content);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, Split(line, ',').size());
  const auto refuse = [](std::string_view what, std::size_t found) {
    ConfigFormatError error(Format("expected at most {0} {1}, found {2}", kMostBoardSide, what, found));
    error.InField("content");
    throw error;
  };
  if (lines.size() > kMostBoardSide) refuse("rows", lines.size());
  if (widest > kMostBoardSide) refuse("cells in a row", widest);
}

// Yields -1 outside the grid, which SetBlockType uses as its bounds check.
int BlockShape::GetShape(int row, int column) const {
  if (row >= Height() || column >= Width() || row < 0 || column < 0) return -1;
  return shape_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// Changes only the grid. Content keeps its old text, so another ParseContent would undo the edit.
void BlockShape::SetBlockType(int row, int column, BlockType type) {
  if (GetShape(row, column) < 0) throw std::out_of_range("The cell lies outside the block shape.");
  shape_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = static_cast<int>(type);
}

// Direction counts quarter turns from 0 to 3. The result gets both the written text and the
// finished grid, so the two agree.
BlockShape BlockShape::Rotate(int direction) const {
  if (direction < 0 || direction > 3) throw std::invalid_argument("无效的旋转方向");
  if (direction == 0) return *this;
  Grid grid = QuarterTurn(Shape());
  for (int turn = 1; turn < direction; ++turn) grid = QuarterTurn(grid);
  BlockShape turned(Write(grid));
  turned.shape_ = std::move(grid);
  return turned;
}

int BlockShape::GetValidBlockCount() const {
  int count = 0;
  for (const auto& row : Shape()) {
    // Relies on the order of BlockType: only types numbered above Empty count.
    for (const int cell : row) count += cell > static_cast<int>(BlockType::Empty);
  }
  return count;
}

BlockShape::Pos<float> BlockShape::GetCenterPosFloat() const {
  return {static_cast<float>(Height()) * 0.5f, static_cast<float>(Width()) * 0.5f};
}

BlockShape::Pos<int> BlockShape::GetOffsetPos(Pos<int> centerPos) const {
  return {Height() - centerPos.row, Width() - centerPos.column};
}

// The word must match exactly; one with a space around it throws.
BlockType BlockShape::ParseShapeTypeToEnum(std::string_view key) {
  const auto* found = std::ranges::find(kCellWords, key, &CellWord::word);
  if (found == std::end(kCellWords)) throw std::runtime_error(Format("方块类型错误{0}。", key));
  return found->type;
}

std::string_view BlockShape::WordOf(BlockType type) {
  const auto* found = std::ranges::find(kCellWords, type, &CellWord::type);
  if (found == std::end(kCellWords)) throw std::runtime_error("方块类型错误。");
  return found->word;
}

}  // namespace kalvor::cfg
