#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/dantian.hpp"
#include "data/fwd.hpp"

namespace kalvor {

// Arranges a role's skill board. It holds no state of its own: each edit changes the role at once. Placing and
// lifting rebuild its triggers and send OnPlayerAttributeChanged. Merging is MapPlayerLogic::AutoLevelUpSkills.
class SkillBoardEditor {
 public:
  struct ElementCount {
    std::string_view word;
    int count = 0;
  };

  explicit SkillBoardEditor(MapPlayerPtr player);

  const MapPlayerPtr& Player() const { return player_; }

  // Whether Place would succeed; for previews.
  bool CanPlace(const SetSkillInfo& info) const;
  // Drops a skill of the bag on the board. A second skill of one origin is refused with a message;
  // a weapon, armour or accessory sends the one worn back to the bag. A drop that carries no skill
  // of this role's bag is ignored.
  bool Place(const SetSkillInfo& info);
  // The first spot and turn at which a skill of the bag could be placed.
  std::optional<SetSkillInfo> FindPlacement(const SkillInstancePtr& skill) const;

  // The equipped skill on that cell; null for a free cell or one off the board.
  SkillInstancePtr SkillAt(int row, int column) const;
  // Where and how an equipped skill lies.
  std::optional<SetSkillInfo> PlacementOf(const SkillInstancePtr& skill) const;
  // Moves the skill on that cell back to the bag and yields it, to be dragged.
  SkillInstancePtr Lift(int row, int column);
  // Moves every skill back to the bag.
  void Reset();
  // Spends the copies of a merge for the stronger skill, which takes the place and turn on the board of a copy that
  // lay there, where its shape fits, and otherwise joins the bag.
  void Replace(const std::vector<SkillInstancePtr>& copies, const SkillInstancePtr& stronger);

  // The rows of the equipped list: the skills that are cast, in order.
  std::vector<SkillInstancePtr> CastOrder() const;
  // One more row, which cannot be moved: the attack of the dog that follows. Null without a dog.
  SkillInstancePtr CompanionSkill() const;
  // Swap with the neighbour among all equipped skills, passive ones included.
  void MoveUp(const SkillInstancePtr& skill);
  void MoveDown(const SkillInstancePtr& skill);

  std::array<ElementCount, 6> ElementCounts() const;
  std::string SkillLimitText() const;
  // What casting every equipped skill once is expected to cost.
  std::string PredictedCostText() const;
  // What a role that pays with health gives in place of that inner force; nothing for any other role.
  std::optional<int> HealthCost(int mpCost) const;

 private:
  bool IsInBag(const SkillInstancePtr& skill) const;
  bool HasEquippedOrigin(const SkillInstancePtr& skill) const;
  void Swap(const SkillInstancePtr& skill, int offset);

  MapPlayerPtr player_;
};

}  // namespace kalvor
