#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/block_shape.hpp"
#include "config/enums.hpp"
#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "data/saveable.hpp"

namespace kalvor {

enum class BLOCK_STATUS_TYPE { EMPTY, FILLED, LOCKED };

// One cell of a skill board.
class DantianBlockInstance final : public ISaveable {
 public:
  DantianBlockInstance() = default;
  DantianBlockInstance(int x, int y) : X(x), Y(y) {}

  // The skill that lies on the cell, or null.
  const SkillInstancePtr& Owner() const { return owner_; }
  const std::string& OwnerUUID() const { return ownerUUID_; }
  void SetOwner(SkillInstancePtr skill);

  void SetStatus(BLOCK_STATUS_TYPE status, SkillInstancePtr skill = nullptr, BlockType type = BlockType::Locked);
  void FillBlockWithSkill(SkillInstancePtr skill, BlockType type);

  // The words are the five elements, each of them after "非", "有" and "无".
  bool IsTypeBlock(std::string_view word) const;

  // Finds the skill again among the role's equipped ones, after a load.
  void BindData(const MapPlayer& role);

  std::string_view SType() const override { return "DantianBlockInstance"; }
  void OnSave() override;
  void OnLoad() override;

  BLOCK_STATUS_TYPE Status = BLOCK_STATUS_TYPE::EMPTY;
  BlockType Type = BlockType::Locked;  // The element on the cell; Locked when no skill lies there.
  int X = 0;                           // Column.
  int Y = 0;                           // Row.

 private:
  friend SaveSchema;

  SkillInstancePtr owner_;
  std::string ownerUUID_;
};

// A request to place a shape on a board.
struct SetSkillInfo {
  GridPos pos;             // Where the shape's centre lands: x is the ROW, y the COLUMN.
  SkillInstancePtr skill;  // Null for an expansion shape.
  BlockShape blockShape;   // Already turned.
  int direction = 0;       // The editor's quarter turns; the board does not read it.
};

// A role's skill board. Pointers to its cells hold until the role changes its inner art.
class Dantian final : public ISaveable {
 public:
  using Blocks = std::vector<const DantianBlockInstance*>;

  static constexpr int MAX_WIDTH = cfg::kMostBoardSide;
  static constexpr int MAX_HEIGHT = cfg::kMostBoardSide;

  Dantian() = default;
  // An empty board in the shape of the owner's inner art.
  explicit Dantian(MapPlayer& owner);

  void BindData(MapPlayer& owner);
  // Takes every skill off. Expanded cells stay open.
  void ClearAllBlocks();
  void Reset() { ClearAllBlocks(); }

  std::string_view SType() const override { return "Dantian"; }
  void OnSave() override;
  void OnLoad() override;

  // Cells. Lists run row by row.
  DantianBlockInstance& GetBlock(int y, int x);
  const DantianBlockInstance& GetBlock(int y, int x) const;
  bool IsBlockPosValid(int y, int x, bool containLocked = false) const;
  bool IsBlockEmpty(int y, int x) const;
  Blocks GetAvaliablePositions() const;  // All cells.
  Blocks GetEmptyBlocks() const;
  int GetEmptyBlockCount() const;
  bool IsAllBlockFilled() const { return GetEmptyBlockCount() == 0; }
  // Omnipotent and Doggy cells count for every type.
  int GetBlockTypeCount(BlockType type) const;
  int GetAllTypeBlockCount(std::string_view word) const;
  Blocks GetSkillBlocks(const SkillInstance& skill) const;

  // The board as a whole.
  using Grid = std::vector<std::vector<DantianBlockInstance>>;  // [row][column]
  // Cuts a list of Width × Height cells into rows. SetDantian makes them the board's own.
  Grid GetDantian(const std::vector<DantianBlockInstance>& cells) const;
  void SetDantian(const std::vector<DantianBlockInstance>& cells) { dantian = GetDantian(cells); }
  // How many rows and columns it takes, from the first on, to hold every open cell.
  std::pair<int, int> GetUnlockRange() const;
  // The grid as a BlockShape is written, row 0 last.
  std::string ToString() const;

  // Placing. This changes the cells alone; MapPlayer::EquipSkill does the whole job.
  bool IsEnableToSetSkill(const SetSkillInfo& info) const;
  void TrySetSkill(const SetSkillInfo& info);  // Only after IsEnableToSetSkill.
  void RemoveSkill(const SkillInstance& skill);
  // Every SetSkillInfo::pos at which the skill fits unturned.
  std::vector<GridPos> GetSkillAvaliablePosition(const SkillInstancePtr& skill) const;
  // Those, and then the other cells that the skill would cover from them.
  std::vector<GridPos> GetSkillAvaliableCoverPosition(const SkillInstancePtr& skill) const;

  // Expanding.
  bool IsEnableExpandDantian(const SetSkillInfo& info) const;
  void TryExpandDantian(const SetSkillInfo& info);  // Only after IsEnableExpandDantian.
  bool IsDantianAllExpanded() const;
  Blocks GetAllCanExpandBlocks() const;  // The inner art's extension cells, opened or not.
  Blocks GetCanExpandBlocks() const;     // The locked ones that border the open area.

  // Neighbours.
  Blocks GetRoundBlocks(const DantianBlockInstance& block, int distance = 1, bool containLocked = false) const;
  // The open cells around a group of positions, given as (row, column), without the group itself.
  Blocks GetRoundBlocks(const std::vector<GridPos>& positions, int distance = 1) const;
  Blocks GetLockedBlockAroundActivate() const;
  Blocks GetInnerActivateBlocks() const { return GetLockedBlockAroundActivate(); }
  // The dog's attack has the neighbours of the dog, when the dog is equipped.
  std::vector<SkillInstancePtr> GetSkillAroundSkills(const SkillInstance& skill) const;
  Blocks GetSkillAroundBlocks(const SkillInstance& skill) const;

  Grid dantian;
  int Width = 0;
  int Height = 0;
  int OwnerId = 0;  // Only stored.
  XinfaInstancePtr Xinfa;
  std::vector<GridPos> ExpandedBlocksPos;  // x is the COLUMN, y the ROW.
  MapPlayer* Owner = nullptr;              // The role that this board is a member of.

 private:
  friend SaveSchema;

  template <class Predicate>
  Blocks Where(Predicate holds) const;
  template <class Predicate>
  int Count(Predicate holds) const;
  bool IsExtension(const DantianBlockInstance& block) const;
  bool IsClosedExtension(const DantianBlockInstance& block) const;

  std::string ownerUUID_;  // Noted by OnSave.
};

}  // namespace kalvor
