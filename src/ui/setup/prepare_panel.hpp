#pragma once

#include <optional>

#include "engine/scene/ui_window.hpp"
#include "rules/setup/hero_setup.hpp"

namespace kalvor {

// The first window of a new game: the hero, and what the inheritance points buy for him.
class PreparePanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "PreparePanel";

  Task<HeroChoice> WaitSelectRole(std::optional<HeroChoice> draft);

 private:
  void AddHero(const cfg::SelectRole& hero);
  void Refresh();
  void DrawHeroes();
  void DrawAttributes();
  void DrawTalents();
  void DrawInheritItems();

  std::optional<HeroSetup> setup_;
  CompletionSource<HeroChoice> choice_;
};

}  // namespace kalvor
