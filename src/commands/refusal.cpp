/*
 * Refuses a command through the log or a message, yielding false so callers can return it
 * directly.
 */
#include "commands/refusal.hpp"

#include "data/dialogs.hpp"

namespace kalvor {

bool Refuse(const ILogger& logger, std::string_view reason) {
  logger.Error(reason);
  return false;
}

Task<bool> RefuseAloud(std::string message) {
  co_await UITools::ShowMessageAsync(std::move(message));
  co_return false;
}

}  // namespace kalvor
