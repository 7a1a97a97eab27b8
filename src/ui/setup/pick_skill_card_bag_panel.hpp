#pragma once

#include <optional>

#include "engine/scene/ui_window.hpp"
#include "rules/setup/run_setup.hpp"
#include "rules/setup/skill_bag_setup.hpp"

namespace kalvor {

// The second window of a new game: the bags from which the run's skills are drawn.
class PickSkillCardBagPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "PickSkillCardBagPanel";

  Task<SetupAnswer<cfg::SkillBag>> WaitSelectSkillCards(std::string roleKey, SetupDraft<cfg::SkillBag> draft);

 private:
  void Display(const cfg::SkillBag& bag);
  void Refresh();
  void AddEntry(const cfg::SkillBag& bag);

  std::optional<SkillBagSetup> setup_;
  const cfg::SkillBag* displayed_ = nullptr;
  CompletionSource<SetupAnswer<cfg::SkillBag>> choice_;
};

}  // namespace kalvor
