#pragma once

#include <string>

#include "config/records/events.hpp"
#include "engine/core/task.hpp"

// Plays stories. The records must outlive the tasks, as those of the tables do.
namespace kalvor::StoryManager {

// Plays every line, whatever its commands yield, and counts the play. An error ends the story uncounted.
Task<bool> ExecuteCommand(const cfg::Story& story);
// Speaks the line, or runs it for the hero when its speaker is "*" and the name of a command.
Task<bool> ExecuteCommand(const cfg::StoryLine& line);

// Counts one play of a story or of a location's event in the run's MapStories.
void CountPlay(const std::string& key);

}  // namespace kalvor::StoryManager
