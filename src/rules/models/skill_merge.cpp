/*
 * Offers candidate skills as bonus cards and swaps the cost skills for a newly generated instance
 * of the chosen one. The cards follow the order of the candidates, so a card's position is the
 * index that Choose expects.
 */
#include "rules/models/skill_merge.hpp"

#include "data/map_player.hpp"
#include "engine/core/transform.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "rules/trigger_generate_logic.hpp"

namespace kalvor {

SkillMerge::SkillMerge(MapPlayerPtr player, std::vector<SkillInstancePtr> costs,
                       std::vector<const cfg::Skill*> candidates)
    : player_(std::move(player)), costs_(std::move(costs)), candidates_(std::move(candidates)) {}

std::vector<BonusCard> SkillMerge::Cards() const {
  return Transform(candidates_, [](const cfg::Skill* candidate) { return BonusCard::ForSkill(*candidate); });
}

void SkillMerge::Choose(std::size_t index) {
  if (result_) return;
  // Made first: if that fails, the player keeps what he had.
  result_ = TriggerGenerateLogic::GenerateSkillInstance(player_, candidates_.at(index));
  SkillBoardEditor(player_).Replace(costs_, result_);
}

}  // namespace kalvor
