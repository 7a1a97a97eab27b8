#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_result.hpp"
#include "data/fwd.hpp"
#include "engine/core/task.hpp"
#include "rules/bonus/bonus_card.hpp"
#include "rules/models/shop_visit.hpp"

namespace kalvor {

class BattlePreparation;
class BattleSession;
class BoardExpansion;
class BonusChoice;
class PropertyCheck;
class SkillMerge;

// The windows of a run, beyond plain dialogs. Each operation opens a window on a model, lets the
// player drive the model, and completes after the window has closed. No rule lives behind this
// interface; game code calls GameWindows, below.
class IGameWindows {
 public:
  virtual ~IGameWindows() = default;

  virtual Task<> ShowBonusChoice(std::shared_ptr<BonusChoice> choice) = 0;
  virtual Task<> ShowShop(std::shared_ptr<ShopVisit> visit) = 0;
  virtual Task<> ShowPawnshop(std::shared_ptr<PawnshopVisit> visit) = 0;
  // Yields the index of the card picked, or nothing after the close button.
  virtual Task<std::optional<std::size_t>> ShowItemChoice(std::string title, std::vector<BonusCard> cards) = 0;
  virtual Task<> ShowSkillMerge(std::shared_ptr<SkillMerge> merge) = 0;
  virtual Task<> ShowPropertyCheck(std::shared_ptr<PropertyCheck> check) = 0;
  virtual Task<> ShowBoardExpansion(std::shared_ptr<BoardExpansion> expansion) = 0;
  virtual Task<> ShowBattlePreparation(std::shared_ptr<BattlePreparation> preparation) = 0;
  // Yields what the session's Run yields. The window closes after an error too.
  virtual Task<BattleResultInfo> ShowBattle(std::shared_ptr<BattleSession> session) = 0;
  // The scrolling map's battle window, which waits for its own start button first.
  virtual Task<BattleResultInfo> ShowScrollMapBattle(std::shared_ptr<BattleSession> session) {
    return ShowBattle(std::move(session));
  }
};

// What the run, the commands and the rules ask of the player.
namespace GameWindows {

// Not owned; null takes the windows away. Asking for one without any installed throws.
void Install(IGameWindows* windows);
IGameWindows* Installed();

// The bonuses go to `recipient`, by default the run's current player. An empty list is logged and
// opens nothing.
Task<> SelectBonus(std::vector<const cfg::BonusCollection*> collections, std::string title,
                   MapPlayerPtr recipient = nullptr);

Task<> ShowShop(ShopOffer offer);
// The pawnshop; each gamble charges the buyer and hands him a prize.
Task<> ShowDiandangpu(std::string shopName, ShopItems prizes, MapPlayerPtr buyer);

// The one picked, or null when the player closes the window.
Task<SkillInstancePtr> ShowSkillInstances(std::string title, std::vector<SkillInstancePtr> skills);
Task<const cfg::MapCard*> ShowMapCard(std::string title, std::vector<const cfg::MapCard*> cards);

// Gives up `costs` for one of the candidates and yields the new skill; null without a candidate.
Task<SkillInstancePtr> ShowSkillLevelUp(MapPlayerPtr player, std::vector<SkillInstancePtr> costs,
                                        std::vector<const cfg::Skill*> candidates);

// True when the attribute, `propertyNum` and the dice together reach the target.
Task<bool> ShowCheck(MapPlayerPtr player, RoleProperty property, int diceCnt, int targetValue);
Task<bool> ShowCheck(MapPlayerPtr player, RoleProperty property, int propertyNum, int diceCnt, int targetValue);

// Lets the player open that many single cells of the role's skill board.
Task<> ExpandDantian(MapPlayerPtr player, int cellCount);

// The character panel before a battle.
Task<> WaitForClickStartBattle(MapPlayerPtr player, std::vector<MapPlayerPtr> enemies);
// Fights and settles a battle. `bonusFunc` is the tag expression of its reward, or empty.
Task<BattleResultInfo> StartBattle(std::vector<MapPlayerPtr> players, std::vector<MapPlayerPtr> enemys,
                                   std::string bonusFunc);
Task<BattleResultInfo> StartScrollMapBattle(std::vector<MapPlayerPtr> players, std::vector<MapPlayerPtr> enemys,
                                            std::string bonusFunc);
// BattleSession::Win on the battle that is open; false when there is none.
bool Win(int team);

}  // namespace GameWindows
}  // namespace kalvor
