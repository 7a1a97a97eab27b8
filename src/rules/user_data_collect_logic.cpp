/*
 * Reports a run's end as one event, with a JSON body that carries all three values as quoted
 * strings.
 */
#include "rules/user_data_collect_logic.hpp"

#include "engine/core/publisher.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

void UserDataCollectLogic::RecordFinishGame(bool isWin, int round, bool inherit) {
  Publisher::Instance().ReportEvent(
      "#finish_game", Format(R"({{"#is_win":"{0}","#round":"{1}","#inherit":"{2}"}})", isWin, round, inherit));
}

}  // namespace kalvor
