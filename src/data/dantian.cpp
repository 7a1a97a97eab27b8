/*
 * Keeps the cells of a skill board and answers what can be placed, opened or found next to what.
 * Placing and expanding take two steps: an IsEnable method checks the cells that a shape would
 * cover, and the matching Try method writes them without checking again. Those writes go through
 * SetStatus, which changes status, element and owner together. Axis names differ between types: in
 * a SetSkillInfo x is the row, while in a cell and in ExpandedBlocksPos x is the column.
 */
#include "data/dantian.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <stdexcept>

#include "config/records/skills.hpp"
#include "data/map_player.hpp"
#include "engine/core/log.hpp"

namespace kalvor {
namespace {

using enum BLOCK_STATUS_TYPE;

struct CoveredCell {
  int row;
  int column;
  BlockType type;
};

// Asks about each place where a block of the shape lands, on the board or off it, up to the first "no".
bool AllCoveredCells(const SetSkillInfo& info, auto holds) {
  const BlockShape::Grid& grid = info.blockShape.Shape();
  const auto centre = info.blockShape.GetCenterPos();
  for (int row = 0; row < std::ssize(grid); ++row) {
    for (int column = 0; column < std::ssize(grid[row]); ++column) {
      const auto type = static_cast<BlockType>(grid[row][column]);
      // Holes in the shape cover nothing, so whatever lies under them on the board does not
      // matter.
      if (type <= BlockType::Empty) continue;
      // The shape's centre lands on info.pos. With the centre at (1, 1) and pos (3, 4), the
      // shape's cell (0, 1) lands on row 3 + 0 - 1 = 2 and column 4 + 1 - 1 = 4.
      if (!holds(CoveredCell{info.pos.x + row - centre.row, info.pos.y + column - centre.column, type})) return false;
    }
  }
  return true;
}

// The callback always says yes, so the list is complete and may hold cells off the board; check
// the request before using them as indices.
std::vector<CoveredCell> CoveredCells(const SetSkillInfo& info) {
  std::vector<CoveredCell> cells;
  AllCoveredCells(info, [&](CoveredCell cell) {
    cells.push_back(cell);
    return true;
  });
  return cells;
}

bool IsWild(BlockType type) { return type == BlockType::Omnipotent || type == BlockType::Doggy; }

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

// The skill whose cells stand for `skill` when its neighbours are asked for.
const SkillInstance* StandIn(const SkillInstance* skill, const MapPlayer* owner) {
  // Without an owner there are no equipped skills to search, and when the dog is not among them
  // the skill stands for itself.
  if (!owner || skill->Data().OriginSkill != "小狗出击！") return skill;
  for (const SkillInstancePtr& equipped : owner->EquippedSkills) {
    if (equipped->Data().OriginSkill == "小狗跟随") return equipped.get();
  }
  return skill;
}

}  // namespace

void DantianBlockInstance::SetOwner(SkillInstancePtr skill) {
  owner_ = std::move(skill);
  // Read from owner_, because the parameter has just been moved from. The UUID is what BindData
  // later uses to find the skill again.
  ownerUUID_ = owner_ ? owner_->UUID : std::string();
}

// With the defaults, SetStatus(EMPTY) also drops the owner and puts the element back to Locked, so
// no trace of a removed skill stays on the cell.
void DantianBlockInstance::SetStatus(BLOCK_STATUS_TYPE status, SkillInstancePtr skill, BlockType type) {
  Status = status;
  Type = type;
  SetOwner(std::move(skill));
}

void DantianBlockInstance::FillBlockWithSkill(SkillInstancePtr skill, BlockType type) {
  SetStatus(FILLED, std::move(skill), type);
}

bool DantianBlockInstance::IsTypeBlock(std::string_view word) const {
  struct Element {
    std::string_view is, isNot;
    BlockType type;
  };
  static constexpr Element kElements[] = {
      {"金", "非金", BlockType::Metal}, {"木", "非木", BlockType::Wood},  {"水", "非水", BlockType::Water},
      {"火", "非火", BlockType::Fire},  {"土", "非土", BlockType::Earth},
  };
  for (const Element& element : kElements) {
    // A wild cell answers yes to "金" and also to "非金", because its own type is not Metal.
    if (word == element.is) return Type == element.type || IsWild(Type);
    if (word == element.isNot) return Type != element.type;
  }
  if (word == "有") return Type > BlockType::Empty && Type != BlockType::Void;
  // Any word not known here gives false.
  return word == "无" && Type == BlockType::Void;
}

// Only the owner is looked up again; Status and Type stay as they are. If no skill is found and
// the result is null, SetOwner empties the UUID as well.
void DantianBlockInstance::BindData(const MapPlayer& role) { SetOwner(role.FindEquippedSkill(ownerUUID_)); }

template <class Predicate>
Dantian::Blocks Dantian::Where(Predicate holds) const {
  Blocks blocks;
  for (const auto& row : dantian) {
    for (const DantianBlockInstance& block : row) {
      if (holds(block)) blocks.push_back(&block);
    }
  }
  return blocks;
}

template <class Predicate>
int Dantian::Count(Predicate holds) const {
  int count = 0;
  for (const auto& row : dantian) count += static_cast<int>(std::ranges::count_if(row, holds));
  return count;
}

// The owner must already have an inner art equipped, since its shape is read at once for the size
// of the board.
Dantian::Dantian(MapPlayer& owner) : OwnerId(owner.Id), Xinfa(owner.EquippedXinfa), Owner(&owner) {
  const BlockShape& shape = Xinfa->DantianShape();
  Width = shape.Width();
  Height = shape.Height();
  for (int y = 0; y < Height; ++y) {
    auto& row = dantian.emplace_back();
    row.reserve(static_cast<std::size_t>(Width));
    for (int x = 0; x < Width; ++x) row.emplace_back(x, y);
  }
  // New cells start as EMPTY, so this call is what locks those that the shape does not open.
  ClearAllBlocks();
}

void Dantian::BindData(MapPlayer& owner) {
  Owner = &owner;
  for (auto& row : dantian) {
    for (DantianBlockInstance& block : row) block.BindData(owner);
  }
}

void Dantian::ClearAllBlocks() {
  // A default-made board has no inner art yet and is left as it is.
  if (!Xinfa) return;
  const BlockShape& shape = Xinfa->DantianShape();
  for (auto& row : dantian) {
    for (DantianBlockInstance& block : row) {
      const BlockType type = shape.GetBlockType(block.Y, block.X);
      // Extension cells count as closed here, even those the role has already opened.
      const bool open = type != BlockType::Locked && type != BlockType::Extention;
      block.SetStatus(open ? EMPTY : LOCKED);
    }
  }
  // Must follow the loop above, which has just locked the expanded cells again.
  for (const GridPos position : ExpandedBlocksPos) GetBlock(position.y, position.x).SetStatus(EMPTY);
}

DantianBlockInstance& Dantian::GetBlock(int y, int x) {
  // Locked cells are allowed, positions off the board are not. The assert is gone in builds with
  // NDEBUG, so callers check the position first.
  assert(IsBlockPosValid(y, x, true));
  return dantian[y][x];
}

const DantianBlockInstance& Dantian::GetBlock(int y, int x) const {
  assert(IsBlockPosValid(y, x, true));
  return dantian[y][x];
}

bool Dantian::IsBlockPosValid(int y, int x, bool containLocked) const {
  // The bounds come first because the next line uses y and x as indices.
  if (y < 0 || x < 0 || y >= Height || x >= Width) return false;
  return containLocked || dantian[y][x].Status != LOCKED;
}

bool Dantian::IsBlockEmpty(int y, int x) const { return IsBlockPosValid(y, x) && GetBlock(y, x).Status == EMPTY; }

Dantian::Blocks Dantian::GetAvaliablePositions() const {
  return Where([](const auto&) { return true; });
}

Dantian::Blocks Dantian::GetEmptyBlocks() const {
  return Where([](const auto& block) { return block.Status == EMPTY; });
}

int Dantian::GetEmptyBlockCount() const {
  return Count([](const auto& block) { return block.Status == EMPTY; });
}

int Dantian::GetBlockTypeCount(BlockType type) const {
  return Count([&](const auto& block) { return block.Type == type || IsWild(block.Type); });
}

int Dantian::GetAllTypeBlockCount(std::string_view word) const {
  return Count([&](const auto& block) { return block.IsTypeBlock(word); });
}

Dantian::Blocks Dantian::GetSkillBlocks(const SkillInstance& skill) const {
  // Compared by address, so a second instance of the same skill does not match.
  return Where([&](const auto& block) { return block.Owner().get() == &skill; });
}

Dantian::Grid Dantian::GetDantian(const std::vector<DantianBlockInstance>& cells) const {
  // The exact size lets the steps of Width end precisely at cells.end(). With Width 3 and Height
  // 2, six cells become the rows 0 to 2 and 3 to 5.
  if (CountOf(cells) != Width * Height) throw std::invalid_argument("The cells do not make up a board of this size.");
  Grid rows;
  for (auto row = cells.begin(); row != cells.end(); row += Width) rows.emplace_back(row, row + Width);
  return rows;
}

std::pair<int, int> Dantian::GetUnlockRange() const {
  int rows = 0;
  int columns = 0;
  for (const auto* open : Where([](const auto& block) { return block.Status != LOCKED; })) {
    // Positions count from 0, so an open cell in row 2 and column 4 needs 3 rows and 5 columns. A
    // board with no open cell gives {0, 0}.
    rows = std::max(rows, open->Y + 1);
    columns = std::max(columns, open->X + 1);
  }
  return {rows, columns};
}

std::string Dantian::ToString() const {
  std::vector<std::string> lines;
  for (auto row = dantian.rbegin(); row != dantian.rend(); ++row) {
    std::vector<std::string> words;
    for (const DantianBlockInstance& block : *row) {
      // SetStatus(EMPTY) leaves the type at Locked, so an open cell without a skill needs its own
      // word here or it would print as a locked one.
      words.emplace_back(BlockShape::WordOf(block.Status == EMPTY ? BlockType::Empty : block.Type));
    }
    lines.push_back(Join(words, ","));
  }
  return Join(lines, "\n");
}

bool Dantian::IsEnableToSetSkill(const SetSkillInfo& info) const {
  // A search of the board asks about every cell, and most requests fail at the centre already.
  const auto centre = info.blockShape.GetCenterPos();
  // A shape may have a hole at its centre, and then the cell under it need not be empty.
  const bool coversCentre = info.blockShape.Shape()[centre.row][centre.column] > static_cast<int>(BlockType::Empty);
  if (coversCentre && !IsBlockEmpty(info.pos.x, info.pos.y)) return false;
  // IsBlockEmpty is false off the board and on locked cells, so a shape that sticks out fails here
  // too.
  return AllCoveredCells(info, [&](CoveredCell cell) { return IsBlockEmpty(cell.row, cell.column); });
}

void Dantian::TrySetSkill(const SetSkillInfo& info) {
  LogUtils::Log("target:{0},{1}", info.pos.x, info.pos.y);
  for (const CoveredCell cell : CoveredCells(info)) {
    GetBlock(cell.row, cell.column).FillBlockWithSkill(info.skill, cell.type);
  }
}

void Dantian::RemoveSkill(const SkillInstance& skill) {
  // GetSkillBlocks has gathered the whole list before the first cell is cleared, so losing owners
  // on the way does not shorten it.
  for (const auto* block : GetSkillBlocks(skill)) GetBlock(block->Y, block->X).SetStatus(EMPTY);
}

std::vector<GridPos> Dantian::GetSkillAvaliablePosition(const SkillInstancePtr& skill) const {
  std::vector<GridPos> positions;
  SetSkillInfo info{{}, skill, skill->Shape()};
  // pos.x is the row, hence the limit of Height for x and of Width for y.
  for (info.pos.x = 0; info.pos.x < Height; ++info.pos.x) {
    for (info.pos.y = 0; info.pos.y < Width; ++info.pos.y) {
      if (IsEnableToSetSkill(info)) positions.push_back(info.pos);
    }
  }
  return positions;
}

std::vector<GridPos> Dantian::GetSkillAvaliableCoverPosition(const SkillInstancePtr& skill) const {
  const std::vector<GridPos> centres = GetSkillAvaliablePosition(skill);
  // The centres go in first and stay in even where the shape has a hole at its centre; AddOnce
  // then keeps overlapping placements from repeating a cell.
  std::vector<GridPos> positions = centres;
  for (const GridPos centre : centres) {
    for (const CoveredCell cell : CoveredCells({centre, skill, skill->Shape()})) {
      AddOnce(positions, {cell.row, cell.column});
    }
  }
  return positions;
}

bool Dantian::IsExtension(const DantianBlockInstance& block) const {
  return Xinfa->DantianShape().GetBlockType(block.Y, block.X) == BlockType::Extention;
}

bool Dantian::IsClosedExtension(const DantianBlockInstance& block) const {
  // Opening an extension cell changes its Status, while the inner art's shape goes on calling it
  // an extension; so both have to be asked.
  return block.Status == LOCKED && block.Type == BlockType::Locked && IsExtension(block);
}

// One cell that is off the board or not a closed extension refuses the whole shape. A shape that
// covers nothing is refused as well, since no cell of it can match the border.
bool Dantian::IsEnableExpandDantian(const SetSkillInfo& info) const {
  const std::vector<CoveredCell> cells = CoveredCells(info);
  for (const CoveredCell cell : cells) {
    if (!IsBlockPosValid(cell.row, cell.column, true)) return false;
    if (!IsClosedExtension(GetBlock(cell.row, cell.column))) return false;
  }
  for (const DantianBlockInstance* border : GetInnerActivateBlocks()) {
    for (const CoveredCell cell : cells) {
      if (std::abs(cell.row - border->Y) + std::abs(cell.column - border->X) <= 1) return true;
    }
  }
  return false;
}

void Dantian::TryExpandDantian(const SetSkillInfo& info) {
  for (const CoveredCell cell : CoveredCells(info)) {
    GetBlock(cell.row, cell.column).SetStatus(EMPTY, info.skill);
    // Stored column first, which is how ClearAllBlocks reads it back to keep the cell open.
    ExpandedBlocksPos.push_back({cell.column, cell.row});
  }
}

// Also true for an inner art that has no extension cells.
bool Dantian::IsDantianAllExpanded() const {
  return Count([&](const auto& block) { return IsClosedExtension(block); }) == 0;
}

Dantian::Blocks Dantian::GetAllCanExpandBlocks() const {
  return Where([&](const auto& block) { return IsExtension(block); });
}

Dantian::Blocks Dantian::GetCanExpandBlocks() const {
  Blocks blocks = GetLockedBlockAroundActivate();
  std::erase_if(blocks, [&](const auto* block) { return !IsExtension(*block); });
  return blocks;
}

Dantian::Blocks Dantian::GetRoundBlocks(const DantianBlockInstance& block, int distance, bool containLocked) const {
  Blocks blocks;
  // The number of cells within that many steps, without the block itself: 4 for a distance of 1,
  // 12 for 2. Near an edge fewer are found.
  const int cellsInReach = 2 * distance * (distance + 1);
  blocks.reserve(cellsInReach);
  for (int dx = -distance; dx <= distance; ++dx) {
    for (int dy = -distance; dy <= distance; ++dy) {
      const int steps = std::abs(dx) + std::abs(dy);
      // Steps are counted along rows and columns, so at distance 1 the diagonal neighbours, two
      // steps away, are left out.
      if (steps >= 1 && steps <= distance && IsBlockPosValid(block.Y + dy, block.X + dx, containLocked)) {
        blocks.push_back(&GetBlock(block.Y + dy, block.X + dx));
      }
    }
  }
  return blocks;
}

Dantian::Blocks Dantian::GetRoundBlocks(const std::vector<GridPos>& positions, int distance) const {
  Blocks around;
  for (const GridPos position : positions) {
    for (const auto* next : GetRoundBlocks(GetBlock(position.x, position.y), distance)) {
      // The positions hold the row in x, so a cell's Y and X go in that order to be compared with
      // them.
      if (std::ranges::count(positions, GridPos{next->Y, next->X}) == 0) AddOnce(around, next);
    }
  }
  return around;
}

Dantian::Blocks Dantian::GetLockedBlockAroundActivate() const {
  Blocks border;
  for (const auto* open : Where([](const auto& block) { return block.Status != LOCKED; })) {
    // Locked cells must be let through here, or there would be none to find. One that touches
    // several open cells is met several times, hence AddOnce.
    for (const auto* next : GetRoundBlocks(*open, 1, true)) {
      if (next->Status == LOCKED) AddOnce(border, next);
    }
  }
  return border;
}

Dantian::Blocks Dantian::GetSkillAroundBlocks(const SkillInstance& skill) const {
  const SkillInstance& centre = *StandIn(&skill, Owner);
  Blocks around;
  for (const auto* own : GetSkillBlocks(centre)) {
    for (const auto* next : GetRoundBlocks(*own)) {
      if (next->Owner() && next->Owner().get() != &centre) AddOnce(around, next);
    }
  }
  return around;
}

std::vector<SkillInstancePtr> Dantian::GetSkillAroundSkills(const SkillInstance& skill) const {
  std::vector<SkillInstancePtr> around;
  // A neighbour that touches with several cells is still listed once.
  for (const auto* block : GetSkillAroundBlocks(skill)) AddOnce(around, block->Owner());
  return around;
}

}  // namespace kalvor
