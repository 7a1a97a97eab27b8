#include "rules/setup/run_setup.hpp"

#include "data/game_runtime_data.hpp"
#include "rules/map_card_logic.hpp"

namespace kalvor {

void CreateRun(const RunChoices& choices) {
  GameRuntimeData& run = GameRuntimeData::CreateNew(choices.hero.roleKey, choices.bags);
  const MapPlayerPtr hero = run.Zhujue();
  MapCardLogic::InitDeck(hero, choices.cards);
  for (const Trigger& trigger : choices.hero.attributeTriggers) hero->AddTriggerForTest(trigger);
  hero->InitTriggers();
  hero->Health = hero->MaxHealth();  // Health that was bought must not start out as a wound.
  for (const std::string& key : choices.hero.inheritItems) run.AddInheritItem(key);
}

Task<bool> SetUpNewRun(ISetupWindows& windows) {
  RunChoices choices;
  std::optional<HeroChoice> heroDraft;
  SetupDraft<cfg::SkillBag> bagDraft;
  SetupDraft<cfg::MapCard> deckDraft;
  // Going back from a window clears the choice before it, which is then asked for again. What the window held is
  // kept for the next time it is shown.
  while (choices.cards.empty()) {
    if (choices.hero.roleKey.empty()) {
      choices.hero = co_await windows.WaitSelectRole(heroDraft);
      if (choices.hero.roleKey.empty()) co_return false;
    } else if (choices.bags.empty()) {
      SetupAnswer<cfg::SkillBag> bags = co_await windows.WaitSelectSkillCards(choices.hero.roleKey, bagDraft);
      if (bags.goesOn) {
        choices.bags = std::move(bags.chosen);
        bagDraft.reset();  // those confirmed are remembered
      } else {
        bagDraft = std::move(bags.chosen);
        heroDraft = std::exchange(choices.hero, {});
      }
    } else {
      SetupAnswer<cfg::MapCard> deck = co_await windows.WaitSelectCards(deckDraft);
      if (deck.goesOn) {
        choices.cards = std::move(deck.chosen);
      } else {
        deckDraft = std::move(deck.chosen);
        choices.bags.clear();
      }
    }
  }
  CreateRun(choices);
  co_return true;
}

}  // namespace kalvor
