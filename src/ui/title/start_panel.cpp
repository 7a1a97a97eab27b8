/*
 * Wires the title's buttons and decides which of them the player is offered. On spawn it reports
 * damaged saves and then starts the account check. An account found there or by a login goes to
 * Admit, which offers a new run, and a load if there is a save. Start and load send an event and
 * close the window, so the run itself is begun by whoever listens.
 */
#include "ui/title/start_panel.hpp"

#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
#include "data/game_runtime_data.hpp"
#include "data/global_save_data.hpp"
#include "engine/core/save_store.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/ui_manager.hpp"
#include "ui/title/achievement_panel.hpp"
#include "ui/title/title_texts.hpp"

namespace kalvor {
namespace {

constexpr char kAcknowledge[] = "你知道了";

}  // namespace

void StartPanel::OnSpawn() {
  UIExtension::BindButton(Part("start"), [this] {
    EventManager().Send(GameEventID::OnStartNewGame, StartNewGameMessage{});
    Close();
  });
  UIExtension::BindButton(Part("load"), [this] {
    EventManager().Send(GameEventID::OnLoadGame, LoadGameMessage{.Index = 0});
    Close();
  });
  UIExtension::BindButton(Part("login"), [this] { RunAsync([this] { return Login(); }); });
  UIExtension::BindButton(Part("achievements"), [] { UIManager::Instance().ShowWindow<AchievementPanel>(); });
  UIExtension::BindButton(Part("updateLog"), [] { UITools::ShowInfoAsync(UpdateLogText(), "确认").Forget(); });
  UIExtension::BindButton(Part("versionNotes"),
                          [] { UITools::ShowInfoAsync(VersionNotesText(), kAcknowledge).Forget(); });
  TellOfSetAsideSaves();
  RunAsync([this] { return CheckAccount(); });
}

// Reading is what sets a damaged save aside, so the title reads the record across runs, and the save file with it.
void StartPanel::TellOfSetAsideSaves() {
  // The result is ignored, as the call is made for its effect. It has to precede
  // TakeSetAsideFiles, or a file set aside by this read would be missing from the names.
  GlobalSaveData::Instance();
  const std::vector<std::string> names = SaveStore::TakeSetAsideFiles();
  if (names.empty()) return;
  // When the copy before the last write could be read, that is what the title offers to load.
  const char* notice = SaveStore::ReadsPreviousCopy() ? "存档已损坏，已另存为{0}，改为读取上一次保存的存档。"
                                                      : "存档已损坏，无法读取，已另存为{0}。";
  // With the names "a" and "b" the placeholder becomes "a、b".
  Part("notice").SetText(Format(notice, Join(names, "、"))).SetActive(true);
}

// Without an account the login button is the one thing turned on here; start and load wait for
// Admit.
Task<> StartPanel::CheckAccount() {
  if (const auto account = co_await Publisher::Instance().GetCurrentAccount()) {
    LogUtils::Log("已登录: {0}", account->name);
    Admit(*account);
  } else {
    LogUtils::Log("未登录");
    Part("login").SetActive(true);
  }
}

Task<> StartPanel::Login() {
  const LoginResult result = co_await Publisher::Instance().Login({"public_profile"});
  // Cancelled and failed logins do not touch the login button, so it stays up for another try.
  // Their dialogs are awaited, so the task ends after the player has closed them.
  switch (result.status) {
    case LoginResult::Status::Success:
      LogUtils::Log("登录成功: {0}", result.account.name);
      Admit(result.account);
      break;
    case LoginResult::Status::Cancelled: co_await UITools::ShowInfoAsync("登录取消", kAcknowledge); break;
    case LoginResult::Status::Failed:
      LogUtils::Log("登录失败: {0}", result.message);
      co_await UITools::ShowInfoAsync("登录失败,消息:" + result.message, kAcknowledge);
      break;
  }
}

void StartPanel::Admit(const PublisherAccount& account) {
  Publisher::Instance().SetUserId(account.name);
  Part("login").SetActive(false);
  Part("start").SetActive(true);
  // The save is looked for at this moment, so a save made later does not bring the button up until
  // an account is admitted again.
  Part("load").SetActive(GameRuntimeData::HasSave());
}

}  // namespace kalvor
