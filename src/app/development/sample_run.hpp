#pragma once

namespace kalvor {

// Makes a run record without the set-up windows: the default hero, every common skill bag and the first map cards on
// offer. The run loop is not started.
void CreateSampleRun();

}  // namespace kalvor
