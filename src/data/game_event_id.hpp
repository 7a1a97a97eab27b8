#pragma once

#include <string_view>

// The game's ids on the event bus. Every sender and listener of an id uses the arguments noted.
namespace kalvor::GameEventID {

// (MapPlayerPtr) The role's attributes, money, experience, cards or board have changed.
inline constexpr std::string_view OnPlayerAttributeChanged = "OnPlayerAttributeChanged";
// (StartNewGameMessage)
inline constexpr std::string_view OnStartNewGame = "OnStartNewGame";
// (LoadGameMessage)
inline constexpr std::string_view OnLoadGame = "OnLoadGame";
// (MapPlayerPtr) Once for each level gained.
inline constexpr std::string_view OnPlayerLevelUp = "OnPlayerLevelUp";
// (MapPlayerPtr) Sent on the scrolling map only.
inline constexpr std::string_view OnPlayerMoveToNextGrid = "OnPlayerMoveToNextGrid";
// () A task was added, finished or removed.
inline constexpr std::string_view OnTaskStatusChanged = "OnTaskStatusChanged";
// () A command has changed the inheritance points of the cross-run record.
inline constexpr std::string_view OnInheritPointsChanged = "OnInheritPointsChanged";
// () Leave the run for the title.
inline constexpr std::string_view OnReturnToMainPanel = "OnReturnToMainPanel";
// (std::string title, std::string description)
inline constexpr std::string_view OnShowHudHintInfo = "OnShowHudHintInfo";
// ()
inline constexpr std::string_view OnHideHudHintInfo = "OnHideHudHintInfo";
// (bool lock) A locked hint ignores requests to show and hide.
inline constexpr std::string_view OnLockHudHintInfo = "OnLockHudHintInfo";

}  // namespace kalvor::GameEventID

namespace kalvor {

struct StartNewGameMessage {};

struct LoadGameMessage {
  int Index = 0;  // The save slot.
};

}  // namespace kalvor
