#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/fwd.hpp"

namespace kalvor {

// The second step of a new game: six common skill bags, to which the hero's own are added. Redraw
// after each operation. Refusals show their own messages.
class SkillBagSetup {
 public:
  static constexpr std::size_t kCommonBagCount = 6;

  // Starts with the bags confirmed last time, or else with the draft.
  explicit SkillBagSetup(std::string roleKey,
                         const std::optional<std::vector<const cfg::SkillBag*>>& draft = std::nullopt);

  // The common bags and this hero's, as far as their conditions hold.
  std::vector<const cfg::SkillBag*> Bags() const;
  static bool IsUnlocked(const cfg::SkillBag& bag);
  // Enabled, or the hero's own.
  bool IsChosen(const cfg::SkillBag& bag) const;
  // The common bags enabled, in the order they were.
  const std::vector<const cfg::SkillBag*>& Enabled() const { return enabled_; }
  // The bag's one-star skills of that rarity.
  static std::vector<const cfg::Skill*> SkillsOf(const cfg::SkillBag& bag, int rare);

  // The one button under a bag on display: it unlocks, enables or disables the bag.
  std::string OperationText(const cfg::SkillBag& bag) const;
  static bool CanOperate(const cfg::SkillBag& bag);
  void Operate(const cfg::SkillBag& bag);

  static std::string AchievementPointsText();
  std::string CountText() const;
  // Whether the confirm button shows.
  bool CanConfirm() const { return enabled_.size() == kCommonBagCount; }
  // Remembers the choice and yields the run's bags; nothing unless CanConfirm.
  std::optional<std::vector<const cfg::SkillBag*>> Confirm() const;

 private:
  bool IsEnabled(const cfg::SkillBag& bag) const;

  std::string roleKey_;
  std::vector<const cfg::SkillBag*> enabled_;
};

}  // namespace kalvor
