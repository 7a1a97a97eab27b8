/*
 * Offers cards round after round until the choice is done or the player closes the panel. Each
 * round draws the cards, waits for press_ and hands the index to Choose. The close button answers
 * through the same press_, with no value.
 */
#include "ui/choices/select_bonus_panel.hpp"

#include "engine/core/game_clock.hpp"
#include "engine/scene/tween.hpp"
#include "rules/models/bonus_choice.hpp"
#include "ui/choices/bonus_select_item_ui.hpp"

namespace kalvor {
namespace {

constexpr double kDealTime = 0.25;
constexpr double kDealInterval = 0.06;
constexpr double kDoubleClickTime = 0.35;

void Deal(const std::vector<SceneObject>& cards) {
  // Cards start 0.06 s apart: the third begins at 0.12 s and is fully shown at 0.37 s.
  for (double delay = 0; const SceneObject& card : cards) {
    Tweens::Scale(card.SetScale(0.85), 1, kDealTime).SetDelay(delay);
    Tweens::Fade(card.SetOpacity(0), 1, kDealTime).SetDelay(delay);
    delay += kDealInterval;
  }
}

}  // namespace

Task<> SelectBonusPanel::WaitSelectBonus(std::shared_ptr<BonusChoice> choice) {
  Part("title").SetText(choice->Title());
  UIExtension::BindWayOut(Part("close"), [this] { press_.SetResult(std::nullopt); });
  while (!choice->IsDone()) {
    Draw(*choice);
    // The second half of a double click would take, unseen, whatever has just been dealt under the pointer.
    co_await WhileAlive(DelayUnscaled(kDoubleClickTime));
    // Renewed after the delay, so a press made during it is dropped.
    press_ = {};
    const std::optional<std::size_t> card = co_await press_.Wait();
    // Tests whether there is an answer, not its value: index 0 is the first card.
    if (!card) break;
    co_await WhileAlive(choice->Choose(*card));
  }
}

void SelectBonusPanel::Draw(const BonusChoice& choice) {
  std::function<void(std::size_t)> choose;
  if (choice.CanChoose()) choose = [this](std::size_t card) { press_.SetResult(card); };
  ShowBonusCards(Part("cards"), choice.Cards(), choose);
  Deal(Part("cards").Children());
  Object().Set("choosing", choice.CanChoose());
  Part("close").SetActive(choice.CanClose());
}

}  // namespace kalvor
