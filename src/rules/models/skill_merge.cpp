#include "rules/models/skill_merge.hpp"

#include "data/map_player.hpp"
#include "rules/trigger_generate_logic.hpp"

namespace kalvor {

SkillMerge::SkillMerge(MapPlayerPtr player, std::vector<SkillInstancePtr> costs,
                       std::vector<const cfg::Skill*> candidates)
    : player_(std::move(player)), costs_(std::move(costs)), candidates_(std::move(candidates)) {}

std::vector<BonusCard> SkillMerge::Cards() const {
  std::vector<BonusCard> cards;
  for (const cfg::Skill* candidate : candidates_) cards.push_back(BonusCard::ForSkill(*candidate));
  return cards;
}

void SkillMerge::Choose(std::size_t index) {
  if (result_) return;
  // Made first: if that fails, the player keeps what he had.
  result_ = TriggerGenerateLogic::GenerateSkillInstance(player_, candidates_.at(index));
  for (const SkillInstancePtr& cost : costs_) player_->RemoveSkill(cost);
  player_->AddSkill(result_);
}

}  // namespace kalvor
