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
  // Going back from a window clears the choice before it, which is then asked for again.
  while (choices.cards.empty()) {
    if (choices.hero.roleKey.empty()) {
      choices.hero = co_await windows.WaitSelectRole();
      if (choices.hero.roleKey.empty()) co_return false;
    } else if (choices.bags.empty()) {
      choices.bags = co_await windows.WaitSelectSkillCards(choices.hero.roleKey);
      if (choices.bags.empty()) choices.hero = {};
    } else {
      choices.cards = co_await windows.WaitSelectCards();
      if (choices.cards.empty()) choices.bags.clear();
    }
  }
  CreateRun(choices);
  co_return true;
}

}  // namespace kalvor
