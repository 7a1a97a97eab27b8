#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "commands/selectors.hpp"
#include "config/tables.hpp"
#include "data/map_player_factory.hpp"

namespace kalvor::Locations {
namespace {

constexpr int kPicksByPace[] = {3, 2, 1};

// A blank skill that is never equipped: the mechanism man has no finishing blow.
SkillInstancePtr CreateDelayedInstantKillSkill() { return std::make_shared<SkillInstance>(); }

MapPlayerPtr MakeMechanismMan(int level) {
  MapPlayerPtr man = MapPlayerFactory::GenerateMapPlayerWithLevel(ConfigTables::Tables().TbRole.Get("机关人"), level,
                                                                  MapPlayer::Type::MapEnemy);
  man->AddTalent("防御天赋");  // First, since a new talent sets an enemy's health back to the maximum.
  man->Health = SaturatingMul(man->Health, 5);
  man->Skills.push_back(CreateDelayedInstantKillSkill());
  return man;
}

}  // namespace

Task<> MechanismManChallenge(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  const BattleResultInfo battle = co_await GameWindows::StartBattle({hero}, {MakeMechanismMan(hero->Level + 5)}, "");
  if (IsWon(battle)) {
    co_await SelectSkillReward(hero, kPicksByPace[PaceOf(battle)]);
  } else {
    hero->Health = hero->MaxHealth();
    co_await Say("战斗失败，你的生命值已恢复");
  }
}

}  // namespace kalvor::Locations
