/*
 * A developer's window over a running map: it runs commands by name, fixes the next dice roll,
 * saves, loads and tries the table files. The work goes through MapGameManager and CommandManager,
 * and commands act on the current hero, so a run has to exist before one is executed. The name and
 * parameter last executed are kept in Preferences and return to the fields when the window next
 * opens.
 */
#include "app/development/command_runner.hpp"

#include "app/development/start_test_panel.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "engine/core/preferences.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/ui_manager.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "run/map_game_manager.hpp"
#include "ui/choices/xun_bonus_panel.hpp"

namespace kalvor {
namespace {

// Saving and loading share this slot, so the load button brings back what the save button wrote.
constexpr int kSlot = 0;
constexpr char kNameKey[] = "CommandName";
constexpr char kParamKey[] = "CommandParam";

// Reads the table files as they are now, and leaves the game's own tables alone.
void TestTables() {
  LogUtils::Log("测试");
  try {
    // A local object built straight from the files; it is gone when the try block ends. An
    // exception on the way, from the loading or from the lookup of location 1, is logged and shown
    // as a message.
    const cfg::Tables tables(ConfigTables::LoadByteBuf);
    const std::string& name = tables.TbLocation.Get(1).Name;
    LogUtils::Log("{0}", name);
    UITools::PopInfo("配置表可用：" + name);
  } catch (const std::exception& error) {
    LogUtils::LogError("{0}", error.what());
    UITools::ShowMessage(error.what());
  }
}

Task<> ShowXunBonus() {
  // A QPointer turns null when its window is destroyed, so it does not dangle as a plain pointer
  // would. Without a window the task ends at once.
  const QPointer<XunBonusPanel> panel = UIManager::Instance().ShowWindow<XunBonusPanel>();
  if (!panel) co_return;
  panel->ShowBonus(BonusLogic::GetXunSettleBonus());
  co_await panel->WaitClose();
}

}  // namespace

void StartCommandsScene() {
  // The callback is handed to the test title, which calls it each time it opens a map, so every
  // run started there gets a runner of its own.
  StartTestPanel::Open([] { UIManager::Instance().ShowWindow<CommandRunner>(); });
}

void CommandRunner::OnSpawn() {
  Part("commandName").SetText(Preferences::GetString(kNameKey));
  Part("commandParam").SetText(Preferences::GetString(kParamKey));
  ListCommands();

  // A reference to the manager itself, so the handlers that capture it do not depend on a local of
  // OnSpawn after it returns.
  MapGameManager& game = MapGameManager::Instance();
  UIExtension::BindWayOut(Part("fold"), [this] { Object().Set("folded", true); });
  UIExtension::BindButton(Part("unfold"), [this] { Object().Set("folded", false); });
  UIExtension::BindButton(Part("execute"), [this] { ExecuteCommand(); });
  UIExtension::BindButton(Part("setDice"), [this] { SetNextDice(); });
  UIExtension::BindButton(Part("saveSlot"), [&game] { UITools::PopInfo(game.SaveData(kSlot).message); });
  UIExtension::BindButton(Part("loadSlot"), [&game] { UITools::PopInfo(game.LoadData(kSlot).message); });
  UIExtension::BindButton(Part("testTables"), TestTables);
  UIExtension::BindButton(Part("xunBonus"), [&game] { game.RunTask(ShowXunBonus).Forget(); });
}

void CommandRunner::ListCommands() {
  const std::vector<std::string> names = CommandManager::Instance().Names();
  // The index is set to -1 before Watch is called, so no command is chosen at first and the name
  // restored by OnSpawn stays in its field.
  const SceneObject list = Part("commands").Set("options", names).Set("currentIndex", -1);
  list.Watch("currentIndex",
             [this, list, names] { Part("commandName").SetText(names.at(list.Get("currentIndex").toUInt())); });
}

void CommandRunner::ExecuteCommand() {
  const std::string name = Part("commandName").Text();
  const std::string param = Part("commandParam").Text();
  // Both texts are stored before the command runs, so even one that fails is there to try again.
  Preferences::SetString(kNameKey, name);
  Preferences::SetString(kParamKey, param);
  const CommandContext context = CommandContext::Of(GameRuntimeData::Instance().Zhujue());
  // Captures copies, because the command may still be running after this function has returned and
  // its locals are gone. The parameter is cut at commas: "3,5" is passed on as "3" and "5".
  const auto run = [=] { return CommandManager::Instance().ExecuteMethod(context, name, Split(param, ',')); };
  MapGameManager::Instance().RunTask(run).Forget();
}

void CommandRunner::SetNextDice() {
  // Text that is no whole number gives an empty optional; the dice are then left as they were and
  // the hint is shown instead.
  const std::optional<int> point = TryParseInt(Part("dicePoint").Text());
  if (point) MapGameManager::Dice().SetNextDicePoint(*point);
  UITools::PopInfo(point ? Format("下一次骰点：{0}", *point) : "骰点须为整数");
}

}  // namespace kalvor
