#pragma once

#include <cstddef>
#include <vector>

#include "data/fwd.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

// The choice between the variants of a skill's third star. There is no way out but to choose.
class SkillMerge {
 public:
  SkillMerge(MapPlayerPtr player, std::vector<SkillInstancePtr> costs, std::vector<const cfg::Skill*> candidates);

  std::vector<BonusCard> Cards() const;
  // Takes the costs and puts the new skill in the bag. Only the first call counts.
  void Choose(std::size_t index);
  // Null until chosen.
  const SkillInstancePtr& Result() const { return result_; }

 private:
  MapPlayerPtr player_;
  std::vector<SkillInstancePtr> costs_;
  std::vector<const cfg::Skill*> candidates_;
  SkillInstancePtr result_;
};

}  // namespace kalvor
