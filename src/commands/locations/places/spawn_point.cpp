/*
 * Plays the lair of a swordsman, whose Owner field links the two commands. Stopping there opens a
 * menu for the owner and a fight for anyone else, and a win lets the hero raze the lair or take
 * it. Passing an unowned lair puts a swordsman on the map.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "data/map_player_factory.hpp"

namespace kalvor::Locations {
namespace {

constexpr int kEmptyLandId = 2;

MapPlayerPtr MakeSwordsman(const LocationInstance& lair) {
  return MapPlayerFactory::CreateMonsterPlayer("江湖刀客", lair.Position, "江湖刀客");
}

Task<> Raze(MapPlayerPtr hero, LocationInstance& lair) {
  LogChoice(*hero, "捣毁");
  // Content may stage this fight anywhere, but without its initial location the road would never see a settlement.
  if (lair.LocationType() != LocationType::InitialLocation) lair.LocationId = kEmptyLandId;
  // This matters for a cell that keeps its id as well: a former owner left here would still get
  // the owner's menu.
  lair.Owner.clear();
  ChangeMoney(hero, 500);
  co_await Game().MapGameUI().RefreshLocation(&lair);
  co_await Say("捣毁成功，获得500金钱");
}

Task<> Occupy(MapPlayerPtr hero, LocationInstance& lair) {
  LogChoice(*hero, "占领");
  // Later visits compare this key: it opens the owner's menu to this hero and keeps passers-by
  // from setting off a new swordsman. It is set before the refresh, so the map shows the new
  // owner.
  lair.Owner = hero->Key;
  co_await Game().MapGameUI().RefreshLocation(&lair);
  co_await Say("占领成功");
}

Task<> Storm(MapPlayerPtr hero, LocationInstance& lair) {
  // A loss costs money and leaves the lair as it was, so it can be stormed again.
  if (!IsWon(co_await Game().StartBattleWithTeam({MakeSwordsman(lair)}, ""))) {
    ChangeMoney(hero, -100);
    co_await Say("战斗失败，扣除金钱100");
    LogChoice(*hero, "离开");
  } else if (co_await Ask(kWhatToDo, {"捣毁", "占领"}) == 0) {
    co_await Raze(hero, lair);
  } else {
    co_await Occupy(hero, lair);
  }
}

Task<> VisitOwnLair(CommandContext context) {
  const std::vector<std::string> options{"休息", "升级", "离开"};
  // The answer is turned back into its text, which serves both the comparison and the log.
  const std::string& choice = options.at(co_await AskOrLeave(kWhatToDo, options));
  if (choice == "休息") {
    co_await RunCommand(context, "休息");
  } else {
    LogChoice(*context.SourcePlayer, choice);
  }
}

}  // namespace

Task<> MonsterSpawnPointStayInteraction(CommandContext context) {
  // A reference to the cell itself, since Raze and Occupy write to it.
  LocationInstance& lair = Here(context);
  // The owner's key alone decides, so a lair held by another is stormed just like an empty one.
  return lair.Owner == context.SourcePlayer->Key ? VisitOwnLair(context) : Storm(context.SourcePlayer, lair);
}

Task<bool> MonsterSpawnPointPassInteraction(CommandContext context) {
  const LocationInstance& lair = Here(context);
  if (lair.LocationType() != LocationType::MonsterSpawnPoint) {
    LogDeed(*context.SourcePlayer, "交互野怪生成点失败，当前地块不是野怪生成点");
    co_return false;
  }
  // An owned lair still yields true, just without a spawn.
  if (lair.Owner.empty()) {
    co_await Game().SpawnEnemy(MakeSwordsman(lair));
    co_await Say("生成了一只江湖刀客");
  }
  co_return true;
}

}  // namespace kalvor::Locations
