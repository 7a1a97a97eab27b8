/*
 * Keeps one set of settings for the whole process.
 */
#include "engine/core/settings.hpp"

#include "engine/core/singleton.hpp"

namespace kalvor {

Settings& Settings::Current() { return ProcessSlot<Settings>::Get(); }

}  // namespace kalvor
