/*
 * Turns the program's arguments into a CommandLine that holds an exit code, a development scene or
 * neither. The checks run in a fixed order, parse errors, help, stray arguments and then the scene
 * name, and the first that applies decides the result.
 */
#include "app/command_line.hpp"

#include <fmt/core.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "app/development_scenes.hpp"

namespace kalvor {
namespace {

constexpr char kDescription[] =
    "Kalvor, a martial-arts roguelike. Play it with mouse or touch.\n"
    "\n"
    "Saves, preferences and logs are kept in the XDG folders, under kalvor/.\n"
    "KALVOR_ASSETS names another folder of assets.";

CommandLine ShowHelp(const QCommandLineParser& parser) {
  fmt::print("{}\nDevelopment scenes:\n", parser.helpText().toStdString());
  // Names are padded to sixteen columns so that the summaries line up: "Layers" is followed by ten
  // spaces.
  for (const DevelopmentScene& scene : DevelopmentScenes()) fmt::print("  {:<16}{}\n", scene.name, scene.summary);
  return {.exitCode = EXIT_SUCCESS};
}

CommandLine Refuse(const QString& problem) {
  fmt::print(stderr, "kalvor: {} See kalvor --help.\n", problem.toStdString());
  return {.exitCode = EXIT_FAILURE};
}

}  // namespace

CommandLine ReadCommandLine(int argc, char** argv) {
  // QCoreApplication::arguments() needs an application object. This one lives only until the
  // function returns, which leaves room for the real application, since Qt allows one at a time.
  const QCoreApplication application(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(kDescription);
  parser.addOption({{"h", "help"}, "Shows this help."});
  parser.addOption({"scene", "Starts a development scene in place of the title.", "NAME"});

  // parse() only reports a problem, whereas process() would print and exit by itself and bypass
  // the returned exit code.
  if (!parser.parse(QCoreApplication::arguments())) return Refuse(parser.errorText());
  if (parser.isSet("help")) return ShowHelp(parser);
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return Refuse(QString("Unexpected argument '%1'.").arg(extra.first()));
  }
  // With neither field set the caller starts the ordinary game.
  if (!parser.isSet("scene")) return {};

  const QString name = parser.value("scene");
  const DevelopmentScene* scene = FindDevelopmentScene(name.toStdString());
  return scene ? CommandLine{.scene = scene} : Refuse(QString("Unknown scene '%1'.").arg(name));
}

}  // namespace kalvor
