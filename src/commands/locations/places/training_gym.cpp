/*
 * Lets the hero turn empty land into a training gym that he owns, and use a gym he stands on. Both
 * commands check the type of the cell first and yield false when it does not fit; what the player
 * then chooses, refusing included, yields true.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "config/tables.hpp"

namespace kalvor::Locations {
namespace {

constexpr int kGymPrice = 1000;
constexpr int kGymLocationId = 3;

}  // namespace

Task<bool> BuildTrainingGym(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  LocationInstance& land = Here(context);
  if (land.LocationType() != LocationType::EmptyLand) {
    LogDeed(*hero, "建造修炼馆失败，当前地块不是空地");
    co_return false;
  }

  if (!co_await UITools::ShowConfirmAsync(Format("是否花费{0}金币建造修炼馆", kGymPrice))) {
    LogDeed(*hero, "取消建造修炼馆");
  } else if (hero->Money() < kGymPrice) {
    // The purse is checked only after the player agrees: 999 is turned away, and 1000 is enough
    // and leaves nothing.
    LogDeed(*hero, "建造修炼馆失败，金钱不足");
  } else {
    const cfg::Location& gym = ConfigTables::Tables().TbLocation.Get(kGymLocationId);
    ChangeMoney(hero, -kGymPrice);
    land.ChangeLocation(gym);
    land.Owner = hero->Key;
    LogDeed(*hero, "建造了修炼馆");
    // Comes last, so that the map redraws the cell with its new type and owner.
    co_await Game().MapGameUI().RefreshLocation(&land);
  }
  co_return true;
}

Task<bool> TrainingGymInteraction(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  LocationInstance& gym = Here(context);
  if (gym.LocationType() != LocationType::TrainingGym) {
    LogDeed(*hero, "交互修炼馆失败，当前地块不是修炼馆");
    co_return false;
  }

  // Positions in the options below. Leaving is position 3 and needs no name, as it is only logged.
  enum { kRest, kTrain, kUpgrade };
  const std::vector<std::string> options{"休息", "修炼", "升级", "离开"};
  const int choice = co_await AskOrLeave(kWhatToDo, options);
  if (choice == kRest) {
    co_await RunCommand(context, "休息");
  } else {
    if (choice == kUpgrade) gym.ChangeLevel(1);
    LogChoice(*hero, options.at(choice));
  }
  co_return true;
}

}  // namespace kalvor::Locations
