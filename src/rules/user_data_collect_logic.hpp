#pragma once

namespace kalvor::UserDataCollectLogic {

// Reports the end of a run to the publisher platform. `round` counts ten-day periods; `inherit`
// says that the run set a new inheritance record.
void RecordFinishGame(bool isWin, int round, bool inherit);

}  // namespace kalvor::UserDataCollectLogic
