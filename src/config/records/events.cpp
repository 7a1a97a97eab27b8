#include "config/records/events.hpp"

#include "engine/core/text.hpp"

namespace kalvor::cfg {

void StoryLine::CheckNumbers() const {
  // A line whose speaker begins with "*" runs the command of that name on the comma-separated text.
  if (Role.starts_with('*')) RequireCountsWithin(std::string_view(Role).substr(1), Split(Content, ','), 0, "content");
}

}  // namespace kalvor::cfg
