/*
 * Shows the title and leads from there into a new or a loaded run. Event listeners leave a flag or
 * a message, OnUpdate takes it and starts the set-up or the load, and both paths end in EnterRun
 * on success or in ShowTitle on failure. The listeners stay from OnInit to OnDestroy, while
 * OnLeave drops pending requests, dialogs and windows.
 */
#include "app/start_procedure.hpp"

#include "app/main_procedure.hpp"
#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/publisher.hpp"
#include "engine/core/settings.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/ui_manager.hpp"
#include "rules/setup/run_setup.hpp"
#include "ui/title/start_panel.hpp"
#include "ui/ui_tools.hpp"

namespace kalvor {
namespace {

void InitSetting() {
  LogUtils::Log("开始加载配置表");
  ConfigTables::Init(false);
  LogUtils::Log("配置表加载完成");
}

void InitPublisher() {
  Publisher::Instance().Init({.region = PublisherOptions::Region::China,
                              .preferredLanguage = PublisherOptions::Language::SimplifiedChinese,
                              .enableLog = true,
                              .clientId = Settings::Current().clientId,
                              .clientToken = Settings::Current().clientToken});
}

void ShowTitle() {
  UIManager::Instance().CloseAllWindows();
  UIManager::Instance().ShowWindow<StartPanel>();
}

}  // namespace

void StartProcedure::OnInit(ProcedureOwner&) {
  GameEventManager::Instance().AddEventListener(GameEventID::OnStartNewGame, this, &StartProcedure::OnStartNewGame);
  GameEventManager::Instance().AddEventListener(GameEventID::OnLoadGame, this, &StartProcedure::OnLoadGame);
  InitSetting();
  InitPublisher();
}

void StartProcedure::OnEnter(ProcedureOwner&) {
  // The procedure can be entered while its scene is already active, and then the scene is not
  // loaded a second time.
  if (SceneManager::ActiveSceneName() != kScene) SceneManager::LoadScene(kScene);
  UIManager::Instance().ShowWindow<StartPanel>();
}

void StartProcedure::OnUpdate(ProcedureOwner& owner, float, float) {
  // The exchange clears the request before acting on it, so one event starts one set-up and not
  // one per frame.
  if (std::exchange(isStartNewGame_, false)) UITools::RunAsync([&] { return StartNewGame(owner); });
  if (const auto message = std::exchange(loadGameMessage_, {})) LoadGame(owner, message->Index);
}

void StartProcedure::OnLeave(ProcedureOwner&, bool) {
  UITools::CloseAllDialogs();
  UIManager::Instance().CloseAllWindows();
  isStartNewGame_ = false;
  loadGameMessage_.reset();
}

void StartProcedure::OnDestroy(ProcedureOwner&) {
  GameEventManager::Instance().RemoveEventListener(GameEventID::OnStartNewGame, this, &StartProcedure::OnStartNewGame);
  GameEventManager::Instance().RemoveEventListener(GameEventID::OnLoadGame, this, &StartProcedure::OnLoadGame);
}

Task<> StartProcedure::StartNewGame(ProcedureOwner& owner) {
  bool created = false;
  try {
    // An exception leaves created false, so a failed set-up ends at the title just as one that
    // yields false does.
    created = co_await SetUpNewRun(*setupWindows_);
  } catch (const std::exception& failure) {
    EngineLog::Write(LogType::Exception, failure.what());
  }
  if (created)
    EnterRun(owner, true);
  else
    ShowTitle();
}

void StartProcedure::LoadGame(ProcedureOwner& owner, int slot) {
  try {
    // A throw from either call skips EnterRun, so a bad save leaves the procedure unchanged.
    GameRuntimeData::Load(GameRuntimeData::Load(slot));
  } catch (const std::exception& failure) {
    LogUtils::LogError("读取存档失败: {0}", failure.what());
    ShowTitle();
    return UITools::ShowMessage("存档已损坏，无法读取。");
  }
  EnterRun(owner, false);
}

void StartProcedure::EnterRun(ProcedureOwner& owner, bool isNewGame) {
  // The mark goes in before the change of state, so that the next procedure finds it on entry.
  owner.SetData(MainProcedure::kIsNewGame, isNewGame);
  ChangeState<MainProcedure>(owner);
}

}  // namespace kalvor
