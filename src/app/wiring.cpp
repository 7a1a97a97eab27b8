#include "app/wiring.hpp"

namespace kalvor {

void RegisterViews() {}

}  // namespace kalvor
