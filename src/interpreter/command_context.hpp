#pragma once

#include "data/fwd.hpp"

namespace kalvor {

// On whom and where a command list acts. The cells and the map belong to the run.
struct CommandContext {
  MapPlayerPtr SourcePlayer;  // On whose behalf the list runs: nearly always the hero.
  MapPlayerPtr TargetPlayer;  // The met role in a meeting, otherwise the source.
  LocationInstance* SourceLocation = nullptr;
  LocationInstance* TargetLocation = nullptr;  // The aim of a map card, otherwise the source location.
  kalvor::MapInstance* MapInstance = nullptr;

  // The role acts on itself, on the cell where it stands.
  static CommandContext Of(const MapPlayerPtr& role);
  // The role acts on itself, on that cell.
  static CommandContext At(const MapPlayerPtr& role, LocationInstance* cell);
  // The hero acts on the met role, on that role's cell.
  static CommandContext Meeting(const MapPlayerPtr& hero, const MapPlayerPtr& met);
  // The role acts on a cell from where it stands.
  static CommandContext Aimed(const MapPlayerPtr& role, LocationInstance* target);
};

}  // namespace kalvor
