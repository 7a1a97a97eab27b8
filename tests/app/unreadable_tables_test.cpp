/*
 * Checks how an unreadable table is reported: ReadTables returns the reason, the log gets the same
 * text, and ErrorWindow shows it with a button that closes it. The table is substituted before the
 * reading, and the window is driven through Qt itself.
 */
#include <QDir>
#include <QQuickItem>
#include <QTest>

#include "app/start_game.hpp"
#include "engine/core/text_assets.hpp"
#include "platform/error_window.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using UnreadableTablesTest = ScreenTest;

TEST_F(UnreadableTablesTest, AreToldOfInAPlainWindowWithTheLineOfTheLog) {
  // This is well-formed JSON with one empty record, so the failure is that of a record and not of
  // parsing.
  TextAssets::Substitute("Assets/OutputDatas/kalvor_tbrole.json", "[{}]");
  const ExpectLoggedError unreadable{"kalvor_tbrole.json, record"};
  const std::optional<std::string> reason = ReadTables();
  ASSERT_TRUE(reason);
  EXPECT_THAT(*reason, HasSubstr("kalvor_tbrole.json, record"));
  EXPECT_THAT(log.Errors(), ElementsAre(*reason));
  log.Clear();
  EXPECT_FALSE(HasDisplay()) << "the tests draw offscreen, where only the log is told";

  ErrorWindow window(*reason);
  window.Open();
  QQuickWindow& shown = window.Window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
  ASSERT_EQ(shown.contentItem()->childItems().size(), 1);
  const QQuickItem& layout = *shown.contentItem()->childItems().at(0);
  const auto* message = layout.findChild<QQuickItem*>("message");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->property("text").toString().toStdString(), *reason);
  const QDir folder(QCoreApplication::applicationDirPath() + "/../screens");
  // Saving a picture does not create folders, so the folder is made first.
  folder.mkpath(".");
  EXPECT_TRUE(shown.grabWindow().save(folder.filePath("ErrorWindow-tables.png")));

  const auto* button = layout.findChild<QQuickItem*>("close");
  ASSERT_TRUE(button);
  // The click needs window coordinates, so the button's centre is mapped out of its own.
  QTest::mouseClick(&shown, Qt::LeftButton, {}, button->mapToScene(button->boundingRect().center()).toPoint());
  EXPECT_FALSE(shown.isVisible());
}

}  // namespace
}  // namespace kalvor
