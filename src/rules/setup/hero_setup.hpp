#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "config/records/rewards.hpp"
#include "config/records/roles.hpp"
#include "data/fwd.hpp"

namespace kalvor {

struct HeroChoice {
  std::string roleKey{};  // empty when the player went back
  std::vector<std::string> inheritItems{};
  std::vector<Trigger> attributeTriggers{};
};

// The first step of a new game: the hero, and what the inheritance points buy for him. Redraw
// after each operation. Refusals show their own messages.
class HeroSetup {
 public:
  static constexpr std::size_t kAttributeCount = 8;

  struct AttributeRow {
    std::string name;
    std::string description;
    std::string text;  // the name and the hero's base value
    int adjustment = 0;
  };
  struct InheritRow {
    const cfg::InheritItem* item = nullptr;
    std::string label;  // greyed when a chosen item excludes this one
    bool chosen = false;
  };

  // Starts with the items chosen last time, and with the first hero or the draft's hero and attributes.
  explicit HeroSetup(const std::optional<HeroChoice>& draft = std::nullopt);

  // The narrator's word on the window, the first time ever. Call it once the window shows.
  static void Introduce();

  static std::vector<const cfg::SelectRole*> Heroes();
  const std::string& SelectedRole() const { return selectedRole_; }
  // A click on a hero's entry.
  void ClickHero(const cfg::SelectRole& hero);
  std::vector<const cfg::Talent*> Talents() const;

  std::vector<AttributeRow> Attributes() const;
  // One step up or down; false when nothing changed.
  bool Raise(std::size_t attribute);
  bool Lower(std::size_t attribute);

  // Call it whenever the inheritance tab turns on.
  void OpenInheritTab();
  std::vector<InheritRow> InheritItems() const;
  void SetInherit(const cfg::InheritItem& item, bool chosen);

  // May be negative: the remembered items are chosen whatever they cost.
  int RemainingPoints() const;
  std::string PointsText() const;

  // The confirm and the back button. Both remember the chosen items.
  HeroChoice Confirm() const;
  HeroChoice Back() const;

 private:
  bool Adjust(std::size_t attribute, int steps);
  bool IsChosen(const cfg::InheritItem& item) const;
  bool IsExcluded(const cfg::InheritItem& item) const;
  void DropExcludedItems();
  void LoadLastInherit();

  std::string selectedRole_;
  std::vector<const cfg::InheritItem*> inheritItems_;
  std::array<int, kAttributeCount> steps_{};
  int clickRoleCnt_ = 0;
};

}  // namespace kalvor
