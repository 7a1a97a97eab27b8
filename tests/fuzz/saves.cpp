#include <algorithm>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/process_state.hpp"
#include "engine/core/save_document.hpp"
#include "engine/core/scope_exit.hpp"
#include "fuzz/json_edits.hpp"
#include "fuzz/shipped_game.hpp"

namespace kalvor::fuzz {
namespace {

// The save is made after one lap, and the first boss comes in the next.
constexpr int kWaitOfTheSave = 1;

// So that no list of the save is empty.
void GiveOneOfEverything() {
  const cfg::Tables& tables = ConfigTables::Tables();
  GameRuntimeData& run = GameRuntimeData::Instance();
  const CommandContext context = CommandContext::Of(run.Zhujue());
  RunCommand(context, "加入队友", {tables.TbTeammate.DataList()[0].Key});
  RunCommand(context, "获得卡牌", {tables.TbCard.DataList()[0].Key, "1"});
  RunCommand(context, "增加词条", {"臂力加成", "1"});
  RunCommand(context, "悬赏令事件", {});
  run.Zhujue()->AddMapBuff("客栈入股", 2);
  run.Zhujue()->GodsRoundLeft[tables.TbGods.DataList()[0].Key] = 2;
  run.AddXunTrigger({"金钱收益百分比", "20"});
  run.AddTask(std::make_shared<TaskInstance>(
      TaskInstance{.TaskId = "走镖", .TaskName = "走镖", .TaskDesc = "{0}", .TaskDescKeys = {"skillStarCnt:2"}}));
  LocationInstance& next = *run.MapInstance.GetLocationInstance(context.SourceLocation->ClockwiseLocation);
  next.God = {.Key = tables.TbGods.DataList()[1].Key, .Rounds = 3};
  next.AddTrigger({.Key = "收租", .StayTurn = 1, .Triggers = {{"经验收益百分比", "100"}}});
}

// The loader ignores "Luck", which seeds the play.
const Json& SoundSave() {
  static const Json save = [] {
    std::string text;
    PlayOptions options = ShortPlay(2 * kStepsOfALap, [&](int wait) {
      if (wait != kWaitOfTheSave) return;
      GiveOneOfEverything();
      text = Autoplay::SaveText();
    });
    options.policy = PolicyKind::Greedy;
    ShippedGame().Play(options);
    Require(!text.empty() && !ShippedGame().Resume(ShortPlay(0), text).hero.empty(), "The unedited save is refused.");
    Json run = Json::parse(text);
    run["Luck"] = 1;
    return run;
  }();
  return save;
}

void UseProfile() {
  GlobalSaveData& profile = GlobalSaveData::Instance();
  profile.AddInheritPoints(1);
  profile.RefreshInheritPoints(1);
  profile.UseInheritPoints(1);
  profile.AddExtraInheritPoints(profile.GetExtraCardGroupCostLimit());
}

}  // namespace

void TrySaveFile(std::string_view input) {
  const SaveDocument document = SaveDocument::Parse(input);
  if (document.status != SaveDocument::Status::Good) return;
  Require(SaveDocument::Parse(SaveDocument::Encode(document.objects)).objects == document.objects,
          "The file does not survive being written again.");

  const ScopeExit reset(ResetProcessState);
  const auto files = std::make_shared<MemorySaveBackend>();
  files->Write(SaveStore::kDefaultFile, document.objects);
  SaveStore::Install(files);
  UseProfile();
}

// A save that is accepted can be played on: nothing raises, and the run comes back to the player.
void TrySavedRun(std::string_view input) {
  Json save = SoundSave();
  ApplyEdits(save, input);
  const LogSubscription watch(
      [](const LogMessage& message) { Require(message.type != LogType::Exception, message.text); });
  PlayOptions options = ShortPlay(kStepsOfALap, [](int) { DescribeRun(); });
  options.seed = std::hash<Json>()(save["Luck"]);
  const RunReport report = ShippedGame().Resume(options, save.dump(-1, ' ', false, Json::error_handler_t::ignore));
  // The automatic player gives up on a run that has outlasted the story, which an edited one may.
  Require(report.stall.empty() || report.stall.starts_with("Round "), report.stall + Join(report.errors, "\n"));
}

std::string InventSaveEdit(Whim& whim) {
  return whim.OneIn(10) ? Format("/Luck {0}", whim.Below(1000)) : InventEdit(SoundSave(), whim);
}

}  // namespace kalvor::fuzz
