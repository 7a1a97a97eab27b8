// The shipped content in the hands of the real rules.
#include <gmock/gmock.h>

#include <bit>

#include "commands/game_logic.hpp"
#include "config/tables.hpp"
#include "engine/core/random.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules/models/skill_board_editor.hpp"
#include "rules/setup/deck_setup.hpp"
#include "rules/setup/run_setup.hpp"
#include "rules/setup/skill_bag_setup.hpp"
#include "rules/shop/shop_logic.hpp"
#include "rules/trigger_generate_logic.hpp"
#include "run/map_game_manager.hpp"
#include "support/fresh_process.hpp"
#include "support/scripted_dialogs.hpp"
#include "support/scripted_map_view.hpp"
#include "support/scripted_windows.hpp"
#include "support/tasks.hpp"

namespace kalvor {
namespace {

using Bags = std::vector<const cfg::SkillBag*>;

// Loads the tables before handing out the reference, so that the fixture can initialise a member
// with it, ahead of its constructor body.
const cfg::Tables& LoadedTables() {
  ConfigTables::Init(false);
  return ConfigTables::Tables();
}

// Joins the real game rules to scripted dialogs, windows and a map view, so that whole runs play
// without a user interface. The game manager is a singleton and carries its state from one run to
// the next unless NewRun resets it.
class ContentInPlay : public FreshProcessTest {
 protected:
  ContentInPlay() {
    InstallGameLogic();
    game.SetMapGameUIOpener([this] { return &view; });
  }

  Bags CommonBags() const {
    Bags bags;
    for (const cfg::SkillBag& bag : tables.TbSkillBag.DataList()) {
      if (bag.SpecificRole.empty()) bags.push_back(&bag);
    }
    return bags;
  }

  // Resets the shared manager first, so that nothing of an earlier run in the same test reaches
  // this one. The bags are pointers into the tables and are not owned here.
  MapPlayerPtr NewRun(const std::string& heroKey, Bags bags) {
    game.Reset();
    CreateRun({.hero = {heroKey, {"难度选项1"}}, .bags = std::move(bags)});
    return game.CurrentPlayer();
  }
  MapPlayerPtr NewRun() { return NewRun(tables.TbSelectRole.DataList()[0].Key, CommonBags()); }

  // Runs until the map view wants an answer or the run is over. The second condition is needed
  // because a finished run asks for nothing more.
  void PlayOn() {
    Finish(WaitUntil([this] { return view.IsWaiting() || !game.IsRunning(); }));
  }

  // Other logged messages are let through. The log is emptied at the end, so a caller in a loop
  // blames each exception on the round that raised it.
  void ExpectNoException() {
    for (const LogMessage& message : log.Messages()) EXPECT_NE(message.type, LogType::Exception) << message.text;
    log.Clear();
  }

  const cfg::Tables& tables = LoadedTables();
  ScriptedDialogs dialogs;
  ScriptedWindows windows;
  ScriptedMapView view;
  MapGameManager& game = MapGameManager::Instance();
};

TEST_F(ContentInPlay, AFreshProfileCanSetUpARun) {
  SkillBagSetup bags(tables.TbSelectRole.DataList()[0].Key);
  for (const cfg::SkillBag* bag : bags.Bags()) {
    // Stops choosing as soon as the selection can be confirmed, and passes over bags that are
    // locked or belong to one role.
    if (bag->SpecificRole.empty() && SkillBagSetup::IsUnlocked(*bag) && !bags.CanConfirm()) bags.Operate(*bag);
  }
  EXPECT_TRUE(bags.CanConfirm());

  DeckSetup deck;
  for (const cfg::MapCard* card : DeckSetup::Offered()) {
    if (card->Cost <= 3 && deck.CanAddCard(*card)) deck.Add(*card);
  }
  EXPECT_TRUE(deck.Confirm());
}

TEST_F(ContentInPlay, AnySixBagsFillEveryOffer) {
  const Bags common = CommonBags();
  // Each bit of `choice` stands for one common bag, and only masks with the required number of
  // bits are played. With eight bags and six to choose, 28 of the 256 masks would remain.
  for (unsigned choice = 0; choice < 1u << common.size(); ++choice) {
    if (std::popcount(choice) != SkillBagSetup::kCommonBagCount) continue;
    Bags bags;
    for (std::size_t i = 0; i < common.size(); ++i) {
      if (choice >> i & 1) bags.push_back(common[i]);
    }
    const MapPlayerPtr hero = NewRun(tables.TbSelectRole.DataList()[0].Key, bags);
    const auto expectOffers = [&](const auto& table) {
      for (const auto& record : table.DataList()) {
        for (const cfg::BonusContainer& entry : record.Container) {
          ASSERT_TRUE(BonusLogic::ToBonusIns(entry.Bonus, hero)) << record.Key << ": " << Join(entry.Bonus.Argvs, ",");
        }
      }
    };
    expectOffers(tables.TbBonusCollection);
    expectOffers(tables.TbInheritItem);
    for (const cfg::Shop& shop : tables.TbShop.DataList()) {
      // Works on a copy of the shop that shows its whole list with a count of 1 for each of the
      // goods. An entry that yields no item then makes the sizes differ.
      cfg::Shop everything = shop;
      everything.GoodsLength = std::ssize(shop.GoodsList);
      for (cfg::Goods& goods : everything.GoodsList) goods.Cnt = 1;
      ASSERT_EQ(ShopLogic::GetShopItems(everything, hero).size(), shop.GoodsList.size()) << shop.Key;
    }
    // A failed ASSERT in the lambda leaves only the lambda, so the test has to stop itself here
    // before it repeats the failure for further choices.
    if (HasFailure()) return;
  }
}

TEST_F(ContentInPlay, EveryLevelHasItsOneReward) {
  const MapPlayerPtr hero = NewRun();
  for (int level = 2; level <= 16; ++level) {
    hero->SetLevelAttribute(level);
    EXPECT_FALSE(BonusLogic::GetLevelUpBonus().empty()) << level;
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ContentInPlay, EverySkillIsDescribedFitsABoardAndFights) {
  for (const cfg::Skill& record : tables.TbSkills.DataList()) {
    SCOPED_TRACE(record.Key);
    // A new run for each skill keeps the skills and battle of the previous one from affecting it.
    const MapPlayerPtr hero = NewRun();
    game.SetMapGameUI();
    const SkillInstancePtr skill = TriggerGenerateLogic::GenerateSkillInstance(hero, &record, 3, -1);
    EXPECT_EQ(skill->GetTriggerCount(), 3);
    EXPECT_THAT(skill->GetSkillDesc(), testing::HasSubstr(record.Name));
    hero->AddSkill(skill);
    // An EXPECT and not an ASSERT, so a skill that finds no place is still taken into the fight
    // and the remaining skills are still tried.
    EXPECT_TRUE(SkillBoardEditor(hero).FindPlacement(skill));
    hero->AddSkill("长拳", 1, false, 0, 0);
    Finish(game.StartBattleWithTeam(BattleTeamLogic::GenerateBattleTeam("擂台比武", 2), ""));
    ExpectNoException();
  }
}

TEST_F(ContentInPlay, EveryHeroWhoWinsHisFightsMeetsThreeBossesAndTheEnding) {
  // The dialogs are answered at random, and some of the cards that they offer are not at hand.
  const AllowLoggedError misplays{"失败，卡牌不存在"};
  windows.winner = ScriptedWindows::Side::Player;
  dialogs.otherwise = [](const ScriptedDialogs::Shown& dialog) {
    return ToolsShared::GetRandomInt(0, std::ssize(dialog.buttons) - 1);
  };
  for (const cfg::SelectRole& hero : tables.TbSelectRole.DataList()) {
    SCOPED_TRACE(hero.Key);
    std::vector<int> bossRounds;
    // Called before each fight: equips the hero and notes the round if the enemy met is a boss,
    // again known by GAMEOVER as the result of a loss. The enemy may be absent, hence the null
    // test. The callback refers to this hero's bossRounds and is replaced for the next hero.
    windows.beforeBattle = [&](BattlePreparation& panel) {
      ScriptedWindows::EquipWhatFits(panel.Player());
      const MapPlayerPtr met = game.GameData().GetPlayer(game.CurrentMeetEnemyId());
      if (met && met->MapEnemyData()->MapNpcBattleType.LosePlayerInfluence == "GAMEOVER") {
        bossRounds.push_back(game.CurrentRound());
      }
    };
    // Without this, the ending seen by an earlier hero would satisfy the check for this one.
    dialogs.shown.clear();
    const MapPlayerPtr player = NewRun(hero.Key, CommonBags());
    game.Init(true);
    PlayOn();
    EXPECT_GE(player->GetAllSkills().size(), 2u);
    // The limit ends a run that goes on well past the last boss, expected in round 120, so that it
    // fails below instead of playing on.
    while (game.IsRunning() && game.CurrentRound() < 150) {
      view.Answer();
      PlayOn();
    }
    // The match is exact and ordered: a missing, late or fourth boss fails it.
    EXPECT_THAT(bossRounds, testing::ElementsAre(30, 70, 120));
    EXPECT_TRUE(dialogs.Saw("恭喜通关"));
    ExpectNoException();
  }
}

}  // namespace
}  // namespace kalvor
