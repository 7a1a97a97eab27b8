/*
 * Hands out tasks and takes them back. The yamen and the escort office each send a role onto a
 * free cell and add a matching task, while two plain commands add or remove a task by its id.
 * EndErrandsOf closes a sent role's task once no role of that key is left, using the pairs in
 * kErrands.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"
#include "data/map_player_factory.hpp"
#include "rules/bonus/bonus_logic.hpp"

namespace kalvor::Locations {
namespace {

constexpr char kHunt[] = "追捕";
constexpr char kEscort[] = "走镖";

// The tasks that only a role sent out for them can finish, by that role's key.
struct Errand {
  const char* task;
  const char* roleKey;
};
constexpr Errand kErrands[] = {{kHunt, "恶人"}, {kEscort, "接头人"}};

const LocationInstance* DrawFreeCell() { return Run().MapInstance.GetRandomLocationInstanceWithOutGodAndPlayers(); }

// Without a free cell nothing is spawned or said. The strings are taken by value because the
// coroutine still needs them after its first wait.
Task<> SendOut(const LocationInstance* cell, std::string roleKey, std::string mapEnemyKey) {
  if (!cell) co_return;
  co_await Game().SpawnEnemy(MapPlayerFactory::CreateMonsterPlayer(roleKey, cell->Position, mapEnemyKey));
  co_await Say("生成了一只" + roleKey);
}

}  // namespace

Task<> YamenInteraction(CommandContext context) {
  if (Run().GetTask(kHunt)) {
    co_await Say("当前不是正有恶人要追捕吗？");
    co_return;
  }
  if (co_await AskOrLeave(kWhatToDo, {"追捕", "取消"}) != 0) co_return;
  LogChoice(*context.SourcePlayer, "追捕");
  const LocationInstance* cell = DrawFreeCell();
  // One of nine map enemy records is drawn, but the role key stays the one that kErrands lists.
  co_await SendOut(cell, "恶人", Format("恶人{0}", ToolsShared::GetRandomInt(1, 9)));
  // The reward is drawn now, at the current player's level, and stays with the task.
  const auto bonuses = BonusLogic::GetBonus("#恶人任务", Run().CurrentPlayer()->Level);
  AddTask({.TaskId = kHunt,
           .TaskName = kHunt,
           .TaskDesc = "追捕恶人",
           .TaskBonus = ToolsShared::GetRandomElement(bonuses)});
}

Task<bool> BiaoJuInteraction(CommandContext context) {
  const bool accepts = co_await AskOrLeave(kWhatToDo, {"接镖", "离开"}) == 0;
  LogChoice(*context.SourcePlayer, accepts ? "接镖" : "离开");
  if (!accepts) co_return true;
  if (Run().GetTask(kEscort)) co_return co_await RefuseAloud("你已经接取了走镖任务");
  AddTask({.TaskId = kEscort, .TaskName = kEscort, .TaskDesc = kEscort});
  co_await SendOut(DrawFreeCell(), "接头人", "接头人");
  AnnounceTasks();
  co_return true;
}

Task<bool> GenTemporaryTask(CommandContext, CommandArgs args) {
  AddTask({.TaskId = args.Text(0), .TaskName = args.Text(1), .TaskDesc = args.Text(2)});
  UITools::PopInfo("获得了任务:" + args.Text(1));
  AnnounceTasks();
  co_return true;
}

// An id that the run does not hold is refused aloud and yields false.
Task<bool> FinishTask(CommandContext, CommandArgs args) {
  if (!Run().GetTask(args.Text(0))) co_return co_await RefuseAloud("任务不存在");
  Run().RemoveTask(args.Text(0));
  AnnounceTasks();
  co_return true;
}

// The role must already be out of GetPlayers, or it would count as one still at large and keep its
// own task alive.
void EndErrandsOf(const MapPlayer& role) {
  for (const Errand& errand : kErrands) {
    if (role.Key != errand.roleKey || !Run().GetTask(errand.task)) continue;
    const auto isSent = [&](const MapPlayerPtr& other) { return other->Key == errand.roleKey; };
    if (std::ranges::any_of(Run().GetPlayers(), isSent)) continue;
    Run().RemoveTask(errand.task);
    AnnounceTasks();
  }
}

}  // namespace kalvor::Locations
