/*
 * Lets the player pick a hero and spend points on him, and hands the outcome to the caller as a
 * task. Clicks go to the HeroSetup held in setup_, and Refresh then redraws the widgets from it,
 * so the widgets follow the setup. Confirm and back both complete choice_, which is what ends the
 * wait. WaitSelectRole has to run first, since it fills the optional that the other methods
 * dereference.
 */
#include "ui/setup/prepare_panel.hpp"

#include "data/game_event_id.hpp"
#include "ui/figures/figure.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {

using UIExtension::BindButton;
using UIExtension::BindWayOut;

Task<HeroChoice> PreparePanel::WaitSelectRole(std::optional<HeroChoice> draft) {
  setup_.emplace(draft);
  BindButton(Part("confirm"), [this] { choice_.SetResult(setup_->Confirm()); });
  BindWayOut(Part("back"), [this] { choice_.SetResult(setup_->Back()); });
  UIExtension::BindToggle(Part("detailTab"), [this] { Refresh(); });
  UIExtension::BindToggle(Part("inheritTab"), [this] {
    setup_->OpenInheritTab();
    Refresh();
  });
  AddUIEvent(GameEventID::OnInheritPointsChanged, this, &PreparePanel::Refresh);
  for (const cfg::SelectRole* hero : HeroSetup::Heroes()) AddHero(*hero);
  Refresh();
  HeroSetup::Introduce();
  return choice_.Wait();
}

// The click handler keeps a reference to the record, so the record has to outlive the entry. The
// callers pass records that HeroSetup::Heroes() points to, not temporaries.
void PreparePanel::AddHero(const cfg::SelectRole& hero) {
  const SceneObject entry = Part("heroes").Add().SetText(hero.Name).Set("avatar", hero.Avatar);
  BindButton(entry, [this, &hero] {
    setup_->ClickHero(hero);
    Refresh();
    if (auto* figure = qobject_cast<Figure*>(Part("figure").Item())) figure->Play(Motion::Strike);
  });
}

void PreparePanel::Refresh() {
  const bool hasHero = !setup_->SelectedRole().empty();
  Part("confirm").SetEnabled(hasHero);
  Part("points").SetText(setup_->PointsText());
  // Without a hero the confirm button and the points are still brought up to date, but the lists
  // stay as they are.
  if (!hasHero) return;
  DrawHeroes();
  // Only the tab in use is rebuilt. The other lists catch up later, because both tab toggles call
  // Refresh.
  if (Part("inheritTab").Get("checked").toBool()) return DrawInheritItems();
  DrawAttributes();
  DrawTalents();
}

// Entries and heroes are paired by index: AddHero appended one child per hero in the order of
// Heroes(), so child 2 stands for heroes[2]. A further child in that list would read past the end
// of the vector.
void PreparePanel::DrawHeroes() {
  const std::vector<const cfg::SelectRole*> heroes = HeroSetup::Heroes();
  const std::vector<SceneObject> entries = Part("heroes").Children();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool selected = heroes[i]->Key == setup_->SelectedRole();
    entries[i].Set("selected", selected);
    if (selected) Object().Set("heroName", heroes[i]->Name).Set("avatar", heroes[i]->Avatar);
  }
}

void PreparePanel::DrawAttributes() {
  const SceneObject list = Part("attributes");
  list.ClearChildren();
  for (std::size_t i = 0; const HeroSetup::AttributeRow& attribute : setup_->Attributes()) {
    const SceneObject row = list.Add().SetText(attribute.text).Set("adjustment", attribute.adjustment);
    BindButton(row, [attribute] { UITools::ShowHint(attribute.name, attribute.description, true); });
    // The index is captured by value, so the buttons of the first row keep 0 after the loop has
    // moved on. It must match the order of Attributes().
    BindButton(row["lower"], [this, i] {
      if (setup_->Lower(i)) Refresh();
    });
    BindButton(row["raise"], [this, i] {
      if (setup_->Raise(i)) Refresh();
    });
    ++i;
  }
}

void PreparePanel::DrawTalents() {
  const SceneObject list = Part("talents");
  list.ClearChildren();
  for (const cfg::Talent* talent : setup_->Talents()) {
    const SceneObject row = list.Add().SetText("天赋:" + talent->Name).Set("description", talent->Desc);
    BindButton(row, [talent] { UITools::ShowHint(talent->Name, talent->Desc, true); });
  }
}

void PreparePanel::DrawInheritItems() {
  const SceneObject list = Part("inheritItems");
  list.ClearChildren();
  for (const HeroSetup::InheritRow& inherit : setup_->InheritItems()) {
    const cfg::InheritItem* item = inherit.item;
    const SceneObject row = list.Add().SetText(inherit.label).Set("description", item->Desc);
    row.Set("cost", item->Cost).Set("selected", inherit.chosen);
    BindButton(row["label"], [item] { UITools::ShowInfoAsync(item->Desc).Forget(); });
    // The copied row remembers the state it was drawn with: one drawn as not chosen asks for true
    // when clicked. Refresh then rebuilds the rows, so the next click starts from what the setup
    // really holds.
    BindButton(row, [this, inherit] {
      setup_->SetInherit(*inherit.item, !inherit.chosen);
      Refresh();
    });
  }
}

}  // namespace kalvor
