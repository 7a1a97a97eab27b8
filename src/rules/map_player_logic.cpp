/*
 * Applies changes to a role's money, experience, health and triggers, and rolls the steps of map
 * enemies. Money and experience gains first pass through ScaleGain, and both changes end by
 * announcing the role's new state. Additions saturate instead of overflowing. Health is held
 * against MaxHealth, which triggers can move, so GiveTrigger caps it again after adding one.
 */
#include "rules/map_player_logic.hpp"

#include <algorithm>

#include "config/records.hpp"
#include "data/experience.hpp"
#include "data/game_event_id.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/event_bus.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapPlayerLogic");

// The percentages add up and do not multiply: 20 from the period and 30 from the location turn a
// gain of 10 into 15. Zero and losses come back unchanged.
int ScaleGain(const MapPlayer& role, int value, std::string_view trigger, int ownPercent = 0) {
  if (value <= 0) return value;
  int percent = SaturatingAdd(100, GameRuntimeData::Instance().GetXunTriggersSumInt(trigger));
  percent = SaturatingAdd(percent, ownPercent);
  if (const LocationInstance* location = role.CurrentLocationInstance()) {
    percent = SaturatingAdd(percent, location->GetTriggerSumInt(trigger));
  }
  return ToInt(static_cast<float>(percent) / 100 * static_cast<float>(value));
}

// A swift enemy walks no further in one turn than the tables may make any enemy walk.
int MoveBound(const MapPlayer& enemy, const std::string& bound, int shenfaPerStep) {
  // "身法" derives the steps from the attribute, at least 1; other text is read as a number, and
  // unreadable text counts as 0.
  const int steps = bound == "身法" ? std::max(1, enemy.GetFinalAttribute(RoleProperty::Shenfa) / shenfaPerStep)
                                    : TryParseInt(bound).value_or(0);
  return std::min(steps, cfg::kRepeats.most);
}

}  // namespace

void MapPlayerLogic::AnnounceChange(const MapPlayerPtr& role) {
  GameEventManager::Instance().Send(GameEventID::OnPlayerAttributeChanged, role);
}

void MapPlayerLogic::ChangeMoney(const MapPlayerPtr& role, int value) {
  value = ScaleGain(*role, value, "金钱收益百分比");
  role->SetMoney(SaturatingAdd(role->Money(), value));
  kLogger.Debug("玩家{0}的金钱变化了{1}", role->PlayerName, value);
  AnnounceChange(role);
}

void MapPlayerLogic::ChangeExp(const MapPlayerPtr& role, int value) {
  value = ScaleGain(*role, value, "经验收益百分比", role->GetTriggerSumInt("经验获取加成"));
  role->Exp = SaturatingAdd(role->Exp, value);
  kLogger.Debug("玩家{0}的经验变化了{1}", role->PlayerName, value);
  for (;;) {
    // Asked anew after each level, since the need depends on it. With needs of 100, then 150, then
    // 200, an Exp of 270 buys two levels and leaves 20.
    const int needed = Helpers::GetExperienceToNextLevel(role->Level, *role);
    // A saturated Exp must not buy a level beyond the cap.
    if (role->Exp < needed || needed == kMaxInt) break;
    role->Exp -= needed;
    role->LevelUp();
    kLogger.Debug("恭喜玩家{0}升到了{1}级！", role->PlayerName, role->Level);
  }
  AnnounceChange(role);
}

void MapPlayerLogic::ChangeHealth(const MapPlayerPtr& role, int value) {
  role->Health = std::max(0, std::min(SaturatingAdd(role->Health, value), role->MaxHealth()));
  kLogger.Debug("玩家{0}的生命值变化了{1}", role->PlayerName, value);
}

void MapPlayerLogic::SetHealth(const MapPlayerPtr& role, int value) {
  // std::clamp requires its upper bound not to lie below the lower one, so a negative maximum is
  // raised to 0 first.
  role->Health = std::clamp(value, 0, std::max(role->MaxHealth(), 0));
}

void MapPlayerLogic::ChangeMaxHealth(const MapPlayerPtr& role, int value) {
  GiveTrigger(role, Trigger("最大生命值加成", ToText(value)));
}

void MapPlayerLogic::GiveTrigger(const MapPlayerPtr& role, const Trigger& trigger) {
  role->AddTriggerForTest(trigger);
  // Only ever lowers health: a trigger that raises the maximum does not heal.
  role->Health = std::min(role->Health, role->MaxHealth());
}

int MapPlayerLogic::Move(const MapPlayerPtr& mapEnemy, int currentRound) {
  if (mapEnemy->PlayerType() != MapPlayer::Type::MapEnemy) kLogger.Error("不是敌人，不能移动");
  const cfg::MapEnemy* record = mapEnemy->MapEnemyData();
  if (!record) return 0;
  const cfg::MapEnemyMoveLogic& logic = record->MoveLogic;
  // The zero test must come first, as it guards the modulo. With a frequency of 3 and a last move
  // in round 4, the enemy rests in rounds 5 and 6 and walks in round 7. Call this once a round,
  // because a difference of 0 passes too.
  if (logic.MoveFrequency == 0 || (mapEnemy->LastMoveRound - currentRound) % logic.MoveFrequency != 0) return 0;

  // The larger divisor belongs to the minimum, which keeps it at or below the maximum when both
  // are "身法": 45 gives 2 and 4, so the roll is 2, 3 or 4. Range excludes its upper end, hence the
  // 1 added below.
  const int fewest = MoveBound(*mapEnemy, logic.MoveMin, 20);
  const int most = MoveBound(*mapEnemy, logic.MoveMax, 10);
  mapEnemy->LastMoveRound = currentRound;
  return EngineRandom::Range(fewest, SaturatingAdd(most, 1));
}

// Rounds down: a ratio of 1.25 turns 10 into 12.
int ExpLogic::GetExp(int exp, const MapPlayerPtr& player) {
  return FloorToInt(player->GetExpBenefitRatio() * static_cast<float>(exp));
}

}  // namespace kalvor
