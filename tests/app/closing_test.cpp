#include <QtTest/qtestmouse.h>
#include <QtTest/qtestsystem.h>
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/development_scenes.hpp"
#include "app/play.hpp"
#include "engine/scene/stage.hpp"

namespace kalvor {
namespace {

// A scene, and what to press there, in order, to open a dropdown's list.
struct Closing {
  const char* scene;
  std::vector<const char*> presses;
};

const Closing* closing = nullptr;

QQuickItem* FindPart(QQuickWindow& window, const char* name) {
  const auto parts = window.contentItem()->findChildren<QQuickItem*>(name);
  for (QQuickItem* part : parts)
    if (part->isVisible()) return part;
  return nullptr;
}

void Press(QQuickWindow& window, const char* name) {
  QQuickItem* part = nullptr;
  if (!QTest::qWaitFor([&] { return (part = FindPart(window, name)) != nullptr; }, 5000))
    return (void)std::fprintf(stderr, "There is no %s.\n", name);
  QTest::mouseClick(&window, Qt::LeftButton, {}, part->mapToScene(part->boundingRect().center()).toPoint());
  QTest::qWait(100);
}

// Plays the player's part once the game's window is up: opens a list, then closes the window as its frame's close
// button would.
void OpenAListAndClose() {
  auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::topLevelWindows().value(0));
  if (!window || !QTest::qWaitForWindowExposed(window)) return (void)std::fprintf(stderr, "No window came up.\n");
  QTest::qWait(300);
  for (const char* name : closing->presses) Press(*window, name);
  if (Stage::Instance().Overlay().Children().size() == 1) std::fprintf(stderr, "A list is open.\n");
  QCloseEvent close;
  QCoreApplication::sendEvent(window, &close);
}

void OnceTheApplicationIsMade() { QTimer::singleShot(0, OpenAListAndClose); }

[[noreturn]] void PlayAndClose(const Closing& each) {
  // A home of its own, away from the player's saves and preferences.
  const QTemporaryDir home;
  for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
    qputenv(variable, home.path().toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  closing = &each;
  qAddPreRoutine(OnceTheApplicationIsMade);
  std::string name = "kalvor", option = "--scene", scene = each.scene;
  char* argv[] = {name.data(), option.data(), scene.data(), nullptr};
  std::exit(Play(3, argv, FindDevelopmentScene(each.scene)));
}

// Each in a process of its own, which is how the player meets it: the status is what the shell would see.
TEST(ClosingTheGame, WithAListOpenEndsItWell) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Closing cases[] = {
      {"DebugBattle", {"roleDropdown"}},
      {"BattleLauncher", {"battleTab", "battleKey"}},
  };
  for (const Closing& each : cases) {
    SCOPED_TRACE(each.scene);
    EXPECT_EXIT(PlayAndClose(each), testing::ExitedWithCode(0), "A list is open.");
  }
}

}  // namespace
}  // namespace kalvor
