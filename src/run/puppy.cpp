// The companion puppy grows by one stage at most in each ten-day settlement. A task of the run marks its stage.

#include <algorithm>

#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "engine/core/event_bus.hpp"
#include "rules/map_player_logic.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

struct Growth {
  const char* task;
  int skillsNeeded;
  int starNeeded;
  const char* message;
  int newStar;
  const char* nextTask = nullptr;
  const char* nextName = nullptr;
  const char* nextDesc = nullptr;
};

// The last stage comes first, so that a puppy that has just grown does not grow again.
constexpr Growth kGrowths[] = {
    {.task = "小狗跟随3",
     .skillsNeeded = 5,
     .starNeeded = 3,
     .message = "小狗嗷呜一声，变成了终极形态！",
     .newStar = 4},
    {.task = "小狗跟随2",
     .skillsNeeded = 1,
     .starNeeded = 3,
     .message = "小狗看着你变强，也变强了！",
     .newStar = 3,
     .nextTask = "小狗跟随3",
     .nextName = "<color=#0000cc>小狗跟随·③</color>",
     .nextDesc = "<size=24>小狗会在旬结算时成长，尝试获得5个3星技能吧 {0}/5</size>"},
    {.task = "小狗跟随",
     .skillsNeeded = 1,
     .starNeeded = 2,
     .message = "小狗跟在你身边许久，逐渐成长了！",
     .newStar = 2,
     .nextTask = "小狗跟随2",
     .nextName = "<color=#0000cc>小狗跟随·②</color>",
     .nextDesc = "<size=24>小狗会在旬结算时成长，尝试获得1个3星技能吧 {0}/1</size>"},
};

constexpr int kBranchingStar = 3;
constexpr int kBestAffixRate = 100;

// A second puppy bought in a shop must not hold back the one that has grown.
SkillInstancePtr FindPuppy(const MapPlayer& role) {
  SkillInstancePtr best;
  for (const SkillInstancePtr& skill : role.GetAllSkills()) {
    if (skill->Data().OriginSkill == "小狗跟随" && (!best || skill->Star > best->Star)) best = skill;
  }
  return best;
}

bool IsStrongEnough(const Growth& growth, const MapPlayer& role) {
  const auto isStrong = [&](const SkillInstancePtr& skill) { return skill->Star >= growth.starNeeded; };
  return std::ranges::count_if(role.GetAllSkills(), isStrong) >= growth.skillsNeeded;
}

void AdvanceTask(const Growth& growth) {
  GameRuntimeData& run = MapGameManager::GameData();
  run.RemoveTask(growth.task);
  if (growth.nextTask) {
    run.AddTask(std::make_shared<TaskInstance>(TaskInstance{.TaskId = growth.nextTask,
                                                            .TaskName = growth.nextName,
                                                            .TaskDesc = growth.nextDesc,
                                                            .TaskDescKeys = {"skillStarCnt:3"}}));
  }
  UITools::PopInfo("更新了信息:小狗跟随");
  GameEventManager::Instance().Send(GameEventID::OnTaskStatusChanged);
}

// Where the tables lack the next stage, the puppy and its task stay as they are.
Task<> Grow(MapPlayerPtr role, SkillInstancePtr puppy, const Growth& growth) {
  co_await UITools::ShowMessageAsync(growth.message, "确定");
  if (growth.newStar == kBranchingStar) {
    puppy = co_await MapPlayerLogic::ShowStar3SkillSelect(role, puppy->Key, kBranchingStar, {puppy});
  }
  const int affixes = growth.newStar + 1;
  if (!puppy || !role->AddSkill(puppy->Key, growth.newStar, true, affixes, kBestAffixRate)) co_return;
  role->RemoveSkill(puppy);
  AdvanceTask(growth);
}

}  // namespace

// A puppy raised by a star card or a merge has outgrown the stages below its star: their tasks pass without a growth,
// one a settlement like the others, since the tables have no puppy of that key at the stage's star.
Task<> MapGameManager::ExecuteSettleXunEffect(MapPlayerPtr role) {
  for (const Growth& growth : kGrowths) {
    const SkillInstancePtr puppy = FindPuppy(*role);
    if (!puppy || !GameData().GetTask(growth.task)) continue;
    if (puppy->Star >= growth.newStar) {
      AdvanceTask(growth);
    } else if (puppy->Star == growth.newStar - 1 && IsStrongEnough(growth, *role)) {
      co_await Grow(role, puppy, growth);
    }
  }
}

}  // namespace kalvor
