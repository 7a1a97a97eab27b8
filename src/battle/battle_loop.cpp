/*
 * Keeps two teams and their fields, and decides who acts next. FieldTeams must come first, since
 * it makes the narrator that Show returns, and OpenBattle next, since it makes the rules. After
 * that TakeActor looks for a full gauge and AddSp raises the gauges when there is none. The fallen
 * hold their slot until CheckDeadAndSubstitute, but stay in their team to the end, which is what
 * HasBattleFinish and MakeResult read.
 */
#include "battle/battle_loop.hpp"

#include "battle/battle_role.hpp"
#include "battle/rules/battle_logic.hpp"
#include "engine/core/game_clock.hpp"
#include "engine/core/log.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("BattleManager");

// True for an empty team as well, so a side without members has lost from the start.
bool HasFallen(const BattleTeam& team) { return std::ranges::all_of(team, &BattleRole::IsDead); }

BattleField FirstOnField(const BattleTeam& team) {
  BattleField side;
  // A team of three fills slots 0 to 2 and leaves the others null, so code that walks a field has
  // to test each slot.
  std::copy_n(team.begin(), std::min(team.size(), side.size()), side.begin());
  return side;
}

}  // namespace

BattleLoop::BattleLoop() = default;
BattleLoop::~BattleLoop() = default;

void BattleLoop::FieldTeams(BattleTeam playerTeam, BattleTeam enemyTeam, IBattleUI& battleUI) {
  players_ = std::move(playerTeam);
  enemys_ = std::move(enemyTeam);
  PlayersInField = FirstOnField(players_);
  EnemysInField = FirstOnField(enemys_);
  narrator_.emplace(battleUI);

  // The skills are the roles' own and remember their last battle, on the bench too.
  for (const BattleTeam* team : {&players_, &enemys_}) {
    for (const BattleRolePtr& fighter : *team) {
      for (const SkillInstancePtr& skill : fighter->SkillSequence) skill->SkillCounter = 0;
    }
  }
}

Task<> BattleLoop::OpenBattle() {
  logic_ = std::make_unique<kalvor::BattleLogic>(Show().Window(), PlayersInField, EnemysInField);
  co_await Announce("战斗初始化");
  co_await Show().Window().InitBattleUI();
  phase_ = BattlePhase::StartBattle;
}

Task<> BattleLoop::WaitWhilePaused() {
  // An unpaused battle gets a finished task and does not wait at all.
  if (!IsPause) return {};
  return WaitUntil([this] { return !IsPause; });
}

Task<> BattleLoop::Announce(std::string_view line) const {
  kLogger.Info(line);
  return Show().Window().DebugLog(std::string(line));
}

const BattleField& BattleLoop::GetEnemyTeam(const BattleRole& role) const {
  return role.IsPlayer ? EnemysInField : PlayersInField;
}

int BattleLoop::SlotOf(const BattleRole& role) const {
  const BattleField& side = role.IsPlayer ? PlayersInField : EnemysInField;
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    if (side[slot].get() == &role) return slot;
  }
  return IBattleUI::kNoSlot;
}

std::vector<BattleRole*> BattleLoop::FieldedFighters() const {
  std::vector<BattleRole*> fighters;
  fighters.reserve(PlayersInField.size() + EnemysInField.size());
  for (const BattleField* side : {&PlayersInField, &EnemysInField}) {
    for (const BattleRolePtr& fighter : *side) {
      if (fighter) fighters.push_back(fighter.get());
    }
  }
  return fighters;
}

// Returns the first full gauge in slot order, the player's side before the enemy's in each slot,
// and not the fullest one. An enemy in slot 0 thus acts before a player in slot 1 whose gauge is
// higher.
BattleRole* BattleLoop::TakeActor() {
  // When no gauge can rise, somebody has to act all the same, or the battle would never end.
  const bool anyoneWillDo = std::exchange(gaugesStalled_, false);
  BattleRole* first = nullptr;
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    for (BattleRole* fighter : {PlayersInField[slot].get(), EnemysInField[slot].get()}) {
      if (fighter && fighter->Sp >= BattleRole::kFullGauge) return fighter;
      if (!first) first = fighter;
    }
  }
  return anyoneWillDo ? first : nullptr;
}

Task<> BattleLoop::AddSp() {
  // Assumed until one gauge rises. If none does, as when only fighters whose AddSp returns at once
  // are left, the next TakeActor lets the first fighter on the field act. The flag serves that one
  // call.
  gaugesStalled_ = true;
  for (BattleRole* fighter : FieldedFighters()) {
    const float before = fighter->Sp;
    fighter->AddSp(SpAddRate);
    if (fighter->Sp > before) gaugesStalled_ = false;
  }
  co_await Show().Window().UpdateSp();
  co_await Delay(SpAddDuration);
}

bool BattleLoop::CheckDeadAndSubstitute() {
  // Both sides are handled before the results are joined; calls written straight into the || would
  // skip the enemy's side whenever a player had fallen.
  const bool playerFell = Substitute(PlayersInField, players_);
  const bool enemyFell = Substitute(EnemysInField, enemys_);
  return playerFell || enemyFell;
}

bool BattleLoop::Substitute(BattleField& side, const BattleTeam& team) {
  // A member already on the field must not be taken twice. The bench is searched in team order, so
  // the earliest living member enters first.
  const auto isReady = [&](const BattleRolePtr& member) {
    return !member->IsDead() && std::ranges::find(side, member) == side.end();
  };
  bool anyFell = false;
  for (BattleRolePtr& slot : side) {
    if (!slot || !slot->IsDead()) continue;
    anyFell = true;
    // The window is told while the slot still holds the fallen fighter. The animations are not
    // awaited, so the battle goes on without them.
    Show().Window().RoleDie(slot).Forget();
    const BattleRolePtr fallen = std::exchange(slot, nullptr);
    const auto substitute = std::ranges::find_if(team, isReady);
    if (substitute == team.end()) {
      // Every battle ends this way for the losing side, so this is news, not a fault.
      kLogger.Info("没有可替补的人");
      continue;
    }
    slot = *substitute;
    Announce(Format("{0}死亡，{1}上场", fallen->PlayerName(), slot->PlayerName())).Forget();
    Show().Window().RoleEnter(slot).Forget();
  }
  return anyFell;
}

bool BattleLoop::HasBattleFinish() const { return HasFallen(players_) || HasFallen(enemys_); }

BattleResultInfo BattleLoop::MakeResult() const {
  BattleResultInfo info;
  info.Round = round_;
  // The player's team is tested first, so a double defeat counts as Player2Wins. The answer means
  // something only once HasBattleFinish is true, for with both teams standing it would be
  // Player1Wins.
  info.Result = HasFallen(players_) ? BattleResult::Player2Wins : BattleResult::Player1Wins;
  // An empty team has no front, and its health figures stay 0.
  if (!players_.empty()) {
    info.RestHp = players_.front()->CurHp;
    info.RestHpRate = players_.front()->HpShare();
  }
  return info;
}

}  // namespace kalvor
