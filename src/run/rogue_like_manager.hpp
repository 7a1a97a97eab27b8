#pragma once

#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/task.hpp"
#include "rules/shop/shop_item.hpp"

namespace kalvor {

// What the layered battle mode shows between two battles.
class IRogueLikeUI {
 public:
  virtual ~IRogueLikeUI() = default;

  // Opens the player's skill board, or redraws it.
  virtual void ShowBoard() = 0;
  // After a lost or drawn battle.
  virtual void ShowTestTitle() = 0;
};

// The layered battle mode: a ladder of battles, with its own player and money. Nothing of it is saved.
class RogueLikeManager : public LazySingleton<RogueLikeManager> {
 public:
  // Not owned; null takes it away.
  void SetUI(IRogueLikeUI* view) { view_ = view; }

  // Every ladder of one process starts with the same two skills.
  void StartGame();
  void InitMapPlayer();
  void AddTeamMate(MapPlayerPtr mapPlayer) { TeamMates.push_back(std::move(mapPlayer)); }

  // These two do nothing before StartGame.
  Task<> StartBattle(int layer);
  Task<> BattleWin();
  // Merges every three equal skills into one of the next star, for as long as there are any.
  Task<> AutoLevelUpSkills();

  MapPlayerPtr Player;
  std::vector<MapPlayerPtr> TeamMates;
  int CurrentLayer = 1;  // The one to be fought next.
  int Money = 0;
  // The mode is being played. Starting or loading a map run clears this.
  bool HasInit = false;
  std::vector<std::string> InitSkills;
  std::vector<std::string> InitSkills2;

 private:
  Task<bool> MergeTriples();
  void PlayerLevelUp();

  // ---- rogue_like_shop.cpp
  Task<> GotoShop();
  ShopItems GetShopItems();
  ShopItems GetSellItems();
  ShopItemPtr PutOnSale(ShopItem described, int price);

  static constexpr int kLayersPerShop = 4;

  IRogueLikeUI* view_ = nullptr;
};

}  // namespace kalvor
