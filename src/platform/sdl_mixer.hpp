#pragma once

#include <memory>

#include "engine/core/mixer.hpp"

namespace kalvor {

// The machine's sound device; null, with a line in the log, when there is none.
std::shared_ptr<IMixer> OpenSdlMixer();

}  // namespace kalvor
