/*
 * Plays a visit to a sect: its passing event first, then a choice between its shop and a trial by
 * combat with a reward. The event, fight and shop keys are all built from the sect's key, so a new
 * sect needs records that follow the same naming.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "config/tables.hpp"

namespace kalvor::Locations {
namespace {

Task<> TakeTrial(MapPlayerPtr hero, std::string sectKey, std::string rewardTags) {
  // A lost trial gives no reward, but SectInteraction still yields true and the command list goes
  // on.
  if (!co_await FightAlone(hero, sectKey + "门派战斗")) {
    LogDeed(*hero, "战斗失败");
    co_return;
  }
  const int bonusLevel = FloorToInt(LuckyLevel(*hero, hero->Level));
  LogBonusLevel(bonusLevel);
  co_await OfferBonus(rewardTags, bonusLevel);
}

}  // namespace

Task<bool> SectInteraction(CommandContext context, CommandArgs args) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const std::string& sectKey = args.Text(0);
  const std::string& trial = args.Text(1);
  const std::string& rewardTags = args.Text(2);
  // Checked before anything plays, so in the wrong kind of place only the log entry remains.
  if (Here(context).LocationType() != LocationType::Sect) {
    LogDeed(*hero, "交互门派失败，当前地块不是门派");
    co_return false;
  }

  co_await RunEvent(context, sectKey + "经过");
  enum { kStudy, kTrial };
  const int choice =
      co_await AskOrLeave(AskWhatToDo(*hero, "这里是" + sectKey + "，"), {"求师(打开门派专属商店)", trial, "离开"});
  if (choice == kStudy) {
    LogChoice(*hero, "求师");
    co_await OpenShop(ConfigTables::Tables().TbShop.Get(sectKey + "门派商店"), hero);
  } else if (choice == kTrial) {
    LogChoice(*hero, trial);
    co_await TakeTrial(hero, sectKey, rewardTags);
  } else {
    LogChoice(*hero, "离开");
  }
  co_return true;
}

}  // namespace kalvor::Locations
