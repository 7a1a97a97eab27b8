/*
 * Hands out the one DataHooks object that the whole process shares.
 */
#include "data/hooks.hpp"

#include "engine/core/singleton.hpp"

namespace kalvor {

DataHooks& DataHooks::Instance() { return ProcessSlot<DataHooks>::Get(); }

}  // namespace kalvor
