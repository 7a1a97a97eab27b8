/*
 * Reads the command line and then either ends with its exit code or starts the game.
 */
#include <QCoreApplication>

#include "app/command_line.hpp"
#include "app/play.hpp"

int main(int argc, char** argv) {
  QCoreApplication::setApplicationName("kalvor");
  const kalvor::CommandLine commandLine = kalvor::ReadCommandLine(argc, argv);
  // Tests whether a code is present, not its value, so the 0 of a printed help also ends the
  // program here.
  return commandLine.exitCode ? *commandLine.exitCode : kalvor::Play(argc, argv, commandLine.scene);
}
