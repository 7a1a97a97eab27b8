/*
 * Fills a RunChoices from the loaded tables and hands it to CreateRun, so the tables must be
 * loaded first.
 */
#include "app/development/sample_run.hpp"

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "rules/setup/deck_setup.hpp"
#include "rules/setup/run_setup.hpp"

namespace kalvor {

void CreateSampleRun() {
  RunChoices choices{.hero = {.roleKey = GameRuntimeData::kDefaultHero}, .cards = DeckSetup::Offered()};
  // The smaller of the two sizes is taken because resize alone would pad a short offer with empty
  // entries.
  choices.cards.resize(std::min(choices.cards.size(), DeckSetup::kDeckSize));
  for (const cfg::SkillBag& bag : ConfigTables::Tables().TbSkillBag.DataList())
    if (bag.SpecificRole.empty()) choices.bags.push_back(&bag);
  CreateRun(choices);
}

}  // namespace kalvor
