/*
 * Ties the command words used by content to the coroutines that play places and encounters, by
 * handing two tables to the command manager. The two Scene templates fit functions that take only
 * a context to the handler signature, which also carries arguments; the return type of the
 * function decides which of them applies. Handlers that read arguments stand in the tables
 * unwrapped. Ending the tasks of a role that leaves the map is a separate entry point that needs
 * no command.
 */
#include "commands/locations/location_commands.hpp"

#include "commands/locations/encounters.hpp"
#include "commands/locations/places.hpp"

namespace kalvor {
namespace {

using namespace Locations;

// A scene that reads no arguments and never stops its list.
template <Task<> (*Play)(CommandContext)>
Task<bool> Scene(CommandContext context, CommandArgs) {
  // The scene has no verdict of its own, so the true below is what lets the command list go on
  // after it. The wait comes first, so the list resumes only when the scene is over.
  co_await Play(std::move(context));
  co_return true;
}

// A scene that reads no arguments and may stop its list.
template <Task<bool> (*Play)(CommandContext)>
Task<bool> Scene(CommandContext context, CommandArgs) {
  // No coroutine of its own: the scene's task is handed back as it is, so a false from
  // InnInteraction, for example, reaches the caller unchanged.
  return Play(std::move(context));
}

void RegisterPlaces(CommandManager& commands) {
  // An entry without Scene around it, such as StreetStay or SectInteraction, already has the
  // handler signature and receives the arguments. The words on the left are what content calls, so
  // changing one means changing the content too.
  commands.Register({
      {"江州门交互", Scene<CityGate>},
      {"道路经过", Scene<StreetWalk>},
      {"道路停留", StreetStay},
      {"空地经过", Scene<RandomEventLowBenefit>},
      {"空地交互", Scene<EmptyLandInteraction>},
      {"奇遇点停留", Scene<SpecialLocationStay>},
      {"地点升级", Scene<LevelUpLocation>},
      {"兽窟经过", Scene<AnimalHomeLandPass>},
      {"兽窟交互", Scene<AnimalHomelandStay>},
      {"门派交互", SectInteraction},
      {"客栈交互", Scene<InnInteraction>},
      {"酒楼交互", Scene<TavernInteraction>},
      {"杂货铺交互", Scene<GroceryStoreInteraction>},
      {"典当铺交互", Scene<PawnshopInteraction>},
      {"铁匠铺交互", Scene<BlacksmithStoreInteraction>},
      {"随机商店", Scene<OpenRandomShop>},
      {"老友商店经过", Scene<OldFriendShopPass>},
      {"天使商店经过", Scene<AngelShopPass>},
      {"魔王商店经过", Scene<DemonKingShopPass>},
      {"初始点经过", Scene<InitLocationPass>},
      {"打开旬经过商店", Scene<OpenXunPassShop>},
      {"擂台交互", Scene<ArenaInteraction>},
      {"赌坊交互", Scene<GamblingHouseInteraction>},
      {"建造修炼馆", Scene<BuildTrainingGym>},
      {"己方修炼馆交互", Scene<TrainingGymInteraction>},
      {"初始点交互", Scene<MartialArtsHallStayInteraction>},
      {"野怪生成点停留交互", Scene<MonsterSpawnPointStayInteraction>},
      {"野怪生成点经过交互", Scene<MonsterSpawnPointPassInteraction>},
      {"生成地图敌人", GenerateMapEnemy},
      {"生成地图精英", GenerateMapElite},
      {"衙门交互", Scene<YamenInteraction>},
      {"镖局交互", Scene<BiaoJuInteraction>},
      {"生成临时任务", GenTemporaryTask},
      {"完成任务", FinishTask},
      {"事件合集", EventSet},
      {"属性检定剧情", AttributeCheckPlot},
      {"属性检定事件", AttributeCheckEvent},
      {"机关人挑战", Scene<MechanismManChallenge>},
  });
}

void RegisterEncounters(CommandManager& commands) {
  // All of these go through Scene, so arguments written after their words are ignored.
  commands.Register({
      {"健忘的老妪事件", Scene<ForgetfulOldLadyInteraction>},
      {"飞天大盗事件", Scene<EncounterFlyingThief>},
      {"宝剑之谜1事件", Scene<SwordMystery>},
      {"宝剑之谜2事件", Scene<SwordMystery2>},
      {"宝剑之谜3事件", Scene<SwordMystery3>},
      {"受伤的小狗事件", Scene<InjuredDogEvent>},
      {"受排挤的学徒事件", Scene<ExcludedApprenticeEvent>},
      {"受排挤的学徒返还事件", Scene<ExcludedApprenticeReturnSkillEvent>},
      {"镇远镖局的货物", Scene<ZhenYuanCargoMission>},
      {"悬赏令事件", Scene<BountyMissionEvent>},
      {"悬赏令战斗事件", Scene<BountyMissionBattleEvent>},
      {"机关实验1事件", Scene<MechanicalExperiment1>},
      {"机关实验2事件", Scene<MechanicalExperiment2>},
      {"悠闲的欧冶子事件", Scene<LeisurelyOuyezi>},
      {"街头卖艺事件", Scene<StreetPerformanceEvent>},
      {"转世金蝉事件", Scene<ReincarnatedCicadaEvent>},
      {"另一个我事件", Scene<AnotherMeEvent>},
      {"比美大会事件", Scene<BeautyContestEvent>},
      {"空谷幽兰事件", Scene<SecludedValleyEvent>},
      {"传功的逍遥子事件", Scene<XiaoyaoziTeachingEvent>},
      {"仙人洞府事件", Scene<CelestialCaveEvent>},
  });
}

}  // namespace

// Bounties, cargo jobs and errands each have their own way to end, so a further kind of task that
// hangs on a role needs its call here.
void EndTasksOf(const MapPlayer& role) {
  EndBountyOn(role);
  EndCargoJobOf(role);
  EndErrandsOf(role);
}

void RegisterLocationCommands(CommandManager& commands) {
  RegisterPlaces(commands);
  RegisterEncounters(commands);
}

}  // namespace kalvor
