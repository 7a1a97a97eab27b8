/*
 * Takes a snapshot of what surrounds a skill on a board and answers questions about it. The
 * constructor collects the touching cells, the skills they belong to and those skills' outreaching
 * triggers. The other methods only read these lists, so they do not notice later changes to the
 * board.
 */
#include "battle/skill_layout.hpp"

#include <algorithm>

#include "config/records/skills.hpp"
#include "data/map_player.hpp"

namespace kalvor {
namespace {

void AddOutreaching(const auto& triggers, SkillTriggerList& list) {
  for (const auto& trigger : triggers) {
    if (trigger.Key.starts_with("相邻") || trigger.Key.starts_with("周围")) list.Append(SkillEffectTrigger(trigger));
  }
}

// For each neighbour the record's triggers come first, then those of its affixes.
SkillTriggerList TriggersOf(const std::vector<SkillInstancePtr>& neighbours) {
  SkillTriggerList all;
  for (const SkillInstancePtr& skill : neighbours) {
    AddOutreaching(skill->Data().EffectTrigger, all);
    for (const auto& [key, affixes] : skill->Triggers) AddOutreaching(affixes, all);
  }
  return all;
}

}  // namespace

SkillLayout::SkillLayout(SkillInstancePtr instance, const MapPlayer& owner)
    : skill(std::move(instance)), isEquipped(owner.IsSkillEquipped(skill)), triggers(skill->GetTriggers()) {
  const Dantian::Blocks around = owner.Dantian.GetSkillAroundBlocks(*skill);
  neighbourCells.reserve(around.size());
  for (const DantianBlockInstance* cell : around) {
    neighbourCells.push_back(*cell);
    // A neighbour that touches with three cells adds three cells but is listed once, so its
    // triggers are not collected three times.
    if (std::ranges::count(neighbours, cell->Owner()) == 0) neighbours.push_back(cell->Owner());
  }
  homeNeighbourTriggers = neighbourTriggers = TriggersOf(neighbours);
  // When the owner is gone or is this same fighter, both trigger lists stay equal.
  if (const MapPlayerPtr home = skill->Owner.lock(); home && home.get() != &owner) {
    homeNeighbourTriggers = TriggersOf(home->Dantian.GetSkillAroundSkills(*skill));
  }
}

int SkillLayout::AdjacentCells(std::string_view cellWord) const {
  return static_cast<int>(
      std::ranges::count_if(neighbourCells, [&](const auto& cell) { return cell.IsTypeBlock(cellWord); }));
}

int SkillLayout::AdjacentSkills(std::string_view typeWord) const {
  return static_cast<int>(
      std::ranges::count_if(neighbours, [&](const auto& neighbour) { return neighbour->IsTypeSkill(typeWord); }));
}

// The trigger needs at least one argument. ReceivesAny compares the name first, so triggers of
// other names are not read here.
bool SkillLayout::Receives(const SkillEffectTrigger& trigger) const {
  return skill->IsTypeSkill(trigger.Argvs().front());
}

bool SkillLayout::ReceivesAny(NameKey name) const {
  return std::ranges::any_of(neighbourTriggers,
                             [&](const auto& trigger) { return trigger.Name() == name && Receives(trigger); });
}

}  // namespace kalvor
