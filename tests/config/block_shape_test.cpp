/*
 * Checks how a block shape is read from text, turned and measured. The text is written top line
 * first while rows are counted from the bottom, so expected grids look upside down beside their
 * text. Parsing is put off until a shape is used, and positions are given as row, then column.
 */
#include "config/block_shape.hpp"

#include <gmock/gmock.h>

namespace kalvor {
namespace {

using Cell = BlockShape::Pos<int>;

TEST(BlockShapeTest, TheLastLineIsRowZero) {
  // Mixed line ends and the blank line are skipped, and the words become numbers: 空 reads as 1,
  // just like the digit.
  const BlockShape shape("1,空,汪\r\n\r\n0,金,X\n");
  EXPECT_EQ(shape.Shape(), (BlockShape::Grid{{0, 2, 128}, {1, 1, 512}}));
  EXPECT_EQ(shape.GetBlockType(1, 2), BlockType::Doggy);
  EXPECT_EQ(shape.GetValidBlockCount(), 3);
  // One step outside on each side: below, left, above and right.
  for (const auto [row, column] : {Cell{-1, 0}, {0, -1}, {2, 0}, {0, 3}}) EXPECT_EQ(shape.GetShape(row, column), -1);
}

TEST(BlockShapeTest, ABadTextFailsWhenItIsUsed) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,1,1\n1,1", "每一行的数量不一致。"}, {"1,x", "方块类型错误x。"},
      {"1, 1", "方块类型错误 1。"},           {"1,1,", "方块类型错误。"},
      {"\r\n", "A block shape has no rows."},
  };
  for (const auto& [content, message] : cases) {
    // Built outside the expectation, so a constructor that threw would fail the test. Blanks are
    // not trimmed, hence " 1" in a message, and a closing comma makes an empty cell.
    const BlockShape shape(content);
    EXPECT_THAT([&] { shape.Width(); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
  }
}

TEST(BlockShapeTest, TurnsCounterClockwise) {
  const BlockShape shape("金,木,水\n火,土,空");
  EXPECT_EQ(shape.Rotate(0).Content, shape.Content);
  // The right column 水,空 becomes the top line. A turned shape is written anew, with 1 for 空 and
  // \r\n between lines, while zero turns keep the text as it was.
  EXPECT_EQ(shape.Rotate(1).Content, "水,1\r\n木,土\r\n金,火");
  EXPECT_EQ(shape.Rotate(2).Content, "1,土,火\r\n水,木,金");
  // Compares grids, since the text of a full turn differs from the original in spelling.
  EXPECT_EQ(shape.Rotate(3).Rotate(1).Shape(), shape.Shape());
  EXPECT_THROW(shape.Rotate(4), std::invalid_argument);
  EXPECT_THROW(shape.Rotate(-1), std::invalid_argument);
}

TEST(BlockShapeTest, TheCentreRoundsDown) {
  const BlockShape shape("1,1,1\n1,1,1\n1,1,1\n1,1,1");
  EXPECT_EQ(shape.GetCenterPos(), (Cell{1, 1}));
  EXPECT_EQ(shape.GetOffsetPos(shape.GetCenterPos()), (Cell{3, 2}));
  // Half of four rows and of three columns, where the whole-number centre above is 1 and 1.
  EXPECT_EQ(shape.GetCenterPosFloat(), (BlockShape::Pos<float>{2, 1.5}));
  EXPECT_TRUE(shape.IsEvenWidthOrHeight());
  EXPECT_FALSE(BlockShape("1,1,1").IsEvenWidthOrHeight());
}

}  // namespace
}  // namespace kalvor
