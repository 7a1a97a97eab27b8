/*
 * Runs an attribute check in two steps: it shows the current and target values and waits for the
 * press, then rolls, shows the dice and announces the outcome.
 */
#include "ui/dice/property_check_panel.hpp"

#include "engine/core/audio_manager.hpp"
#include "rules/models/property_check.hpp"
#include "ui/dice/dice_manager.hpp"

namespace kalvor {

Task<> PropertyCheckPanel::ShowCheck(std::shared_ptr<PropertyCheck> check) {
  Object().Set("title", check->PropertyText()).Set("diceCount", check->DiceCount());
  Part("currentValue").SetText(check->CurrentValueText());
  Part("targetValue").SetText(check->TargetValueText());
  co_await WhileAlive(UIExtension::WaitForAnswer(Part("check")));

  Object().Set("rolled", true);
  // Roll has to come before Points and RolledValueText are read: the dice play out what it
  // decided.
  check->Roll();
  AudioManager::Instance().PlayEffect("dice.mp3");
  co_await Part("dice").AddComponent<DiceManager>()->RollDice(check->Points());
  Part("currentValue").SetText(check->RolledValueText());
  co_await WhileAlive(check->Announce());
}

}  // namespace kalvor
