/*
 * Passes the index of the pressed card to the merge and closes once the merge has a result,
 * sharing ownership of it meanwhile.
 */
#include "ui/choices/skill_level_up_panel.hpp"

#include "rules/models/skill_merge.hpp"
#include "ui/choices/bonus_select_item_ui.hpp"

namespace kalvor {

Task<> SkillLevelUpPanel::ShowBonus(std::shared_ptr<SkillMerge> merge) {
  Part("title").SetText("招式进阶");
  ShowBonusCards(Part("cards"), merge->Cards(), [merge](std::size_t index) { merge->Choose(index); });
  co_await WaitUntil([merge] { return merge->Result() != nullptr; });
  Close();
}

}  // namespace kalvor
