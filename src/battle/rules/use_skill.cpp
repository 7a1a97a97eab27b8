/*
 * Takes the skill at the head of a role's queue through a whole cast. UseSkill binds it to a Cast,
 * and CastOnce checks that the role can act, collects the cost, aims, shows the cast and runs the
 * effects. A successful first cast then leads to the repeats, which come back into UseSkill with
 * isMultiple set and return right after CastOnce. The head has to stay in place until they are
 * done, since each reads it anew. Only the outer call moves the queue on, drops skills and lets
 * the dog join in.
 */
#include "battle/rules/cast.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("BattleLogic");
constexpr NameKey kCannotAct = "无法行动";
constexpr NameKey kSkipNext = "跳过自己下个技能";

// A fighter that cannot act loses one cast for each such mark.
Task<bool> SkipIfUnable(const Cast& cast) {
  BattleRole& role = cast.source;
  // If both sets hold the mark, battleFlags is used first and the round's mark waits for a later
  // cast.
  BattleFlags& flags = role.battleFlags.Has(kCannotAct) ? role.battleFlags : role.battleRoundFlags;
  if (!flags.Has(kCannotAct)) co_return false;
  co_await cast.show.Log("[{0}]因为{1}跳过了{2}", role.PlayerName(), flags.Text(kCannotAct), cast.skill->GetShowName());
  flags.Remove(kCannotAct);
  co_return true;
}

// The fallen keep their slots until the action ends, and can be aimed at.
std::vector<int> OccupiedSlots(const BattleField& side) {
  std::vector<int> slots;
  for (int slot = 0; slot < kFieldSlots; ++slot) {
    if (side[slot]) slots.push_back(slot);
  }
  return slots;
}

// The opposing slots that an "enemy" skill would hit. Every cast draws them, whether it needs them or not.
std::vector<int> Aim(const Cast& cast) {
  std::vector<int> slots = OccupiedSlots(cast.logic.GetEnemyTeam(cast.source));
  std::vector<int> drawn = ToolsShared::GetRandomElementListInList(slots, cast.record.TargetCnt);
  // The leader of the player's side attacks from the front.
  if (cast.logic.PlayersInField[0].get() != &cast.source) return drawn;
  // The slots are in rising order, so this keeps the foremost ones: from 0, 2 and 3 with two
  // drawn, it keeps 0 and 2. Only the size of the draw matters here.
  slots.resize(drawn.size());
  return slots;
}

Task<> HitTargets(const Cast& cast, const std::vector<int>& aimed) {
  const auto hit = [&](BattleRole& target) { return cast.logic.ExecuteSkillEffect(cast.source, target, cast.skill); };
  const BattleField& opponents = cast.logic.GetEnemyTeam(cast.source);
  const std::string_view type = cast.record.TargetType;

  if (type == "self") {
    co_await hit(cast.source);
  } else if (type == "enemy") {
    for (const int slot : aimed) co_await hit(*opponents[slot]);
  } else if (type == "enemyRandom") {
    // This type ignores the aimed slots and draws a target of its own.
    for (const int slot : ToolsShared::GetRandomElementListInList(OccupiedSlots(opponents), 1)) {
      BattleRole& target = *opponents[slot];
      // The number of attacks is worked out once, before the first of them, and all go to the same
      // target.
      for (int left = cast.source.GetMultipleAttackTimes(cast.skill, &target); left > 0; --left) co_await hit(target);
    }
  } else if (type == "selfTeam") {
    for (const BattleRolePtr& ally : cast.logic.GetOwnTeam(cast.source)) {
      if (ally) co_await hit(*ally);
    }
  } else {
    kLogger.Error("未知的技能目标类型{0}", type);
  }
}

Task<bool> CastOnce(const Cast& cast) {
  BattleRole& role = cast.source;
  // A role that cannot act stops here, before any cost is taken.
  if (co_await SkipIfUnable(cast)) co_return false;
  if (!co_await cast.logic.CalculateMpCost(role, cast.skill)) {
    kLogger.Info("Mp不足,跳过技能");
    co_return false;
  }
  // The counter rises after payment but before the effects, so they see this cast as counted. A
  // refused cast does not raise it.
  cast.skill->SkillCounter = SaturatingAdd(cast.skill->SkillCounter, 1);

  // Aiming once keeps the slot shown in the window and the slots that are hit the same.
  const std::vector<int> aimed = Aim(cast);
  const bool isSingle = cast.record.TargetType == "enemy" && cast.record.TargetCnt == 1 && !aimed.empty();
  // The difference to the state before the cast carries the inner force just paid to the window,
  // which PayInInnerForce leaves to this call.
  co_await cast.show.Window().UseSkill(role.shared_from_this(), cast.skill, cast.sourceBefore.GetDiffValues(role),
                                       isSingle ? aimed.front() : IBattleUI::kNoSlot, nullptr);
  co_await cast.logic.ExecuteBeforeSkillEffect(role, cast.skill);
  co_await HitTargets(cast, aimed);
  co_await cast.logic.ExecuteAfterSkillEffect(role, cast.skill);
  role.BattleUsedSkills.push_back(cast.skill);
  co_return true;
}

// A cast that failed leaves the queue too, but does not enter UsedSkills, so triggers that look at
// the previous skill pass over it.
void AdvanceQueue(BattleRole& role, bool wasCast) {
  if (role.SkillSequence.empty()) {
    kLogger.Error(wasCast ? "技能队列为空" : "Mp不足,跳过技能时，技能队列为空");
    return;
  }
  if (wasCast) role.UsedSkills.push_back(role.CurrentSkill());
  role.SkillSequence.pop_front();
}

// This must follow AdvanceQueue, or the first skill dropped would be the one just cast. Three
// marks with two skills left drop both and stop.
Task<> DropNextSkills(Narrator show, BattleRole& role) {
  for (int left = role.battleFlags.Count(kSkipNext); left > 0 && !role.SkillSequence.empty(); --left) {
    co_await show.Log("{0}跳过了下一个技能", role.PlayerName());
    role.SkillSequence.pop_front();
  }
  role.battleFlags.Remove(kSkipNext);
}

// At three and four stars the follower comes in two breeds, each with an attack of its own.
std::string_view DogAttackOf(const SkillInstance& follower) {
  if (follower.Star != 3 && follower.Star != 4) return kDogAttack;
  if (follower.Key == "小狗跟随1") return "小狗出击！1";
  return follower.Key == "小狗跟随2" ? "小狗出击！2" : "";
}

// The dog attacks once an action, when its master is done.
void CheckDoggyAttack(BattleRole& role) {
  // The queue must have run out. The attack refills it, so without the round flag the dog would
  // attack again each time its own attack was done.
  if (!role.SkillSequence.empty() || role.battleRoundFlags.Has(kDogFollower)) return;
  const auto& equipped = role.Owner->EquippedSkills;
  const auto follower =
      std::ranges::find_if(equipped, [](const auto& skill) { return skill->Data().OriginSkill == kDogFollower; });
  if (follower == equipped.end()) return;

  role.battleRoundFlags.Set(kDogFollower, 1);
  if (const std::string_view attack = DogAttackOf(**follower); !attack.empty()) {
    // The attack goes through the queue like other skills and takes over the follower's stars.
    role.SkillSequence.push_back(std::make_shared<SkillInstance>(std::string(attack), (*follower)->Star, role.Owner));
  }
}

}  // namespace

const BattleField& BattleLogic::GetEnemyTeam(const BattleRole& role) const {
  return role.IsPlayer ? EnemysInField : PlayersInField;
}

const BattleField& BattleLogic::GetOwnTeam(const BattleRole& role) const {
  return role.IsPlayer ? PlayersInField : EnemysInField;
}

Task<bool> BattleLogic::UseSkill(BattleRole& role, bool isMultiple) {
  if (role.SkillSequence.empty()) {
    kLogger.Error("技能为空");
    co_return false;
  }
  const Cast cast(*this, role, role.CurrentSkill());
  const bool wasCast = co_await CastOnce(cast);
  if (isMultiple) co_return wasCast;

  if (wasCast) co_await RepeatCast(cast);
  // The queue moves on after the repeats and even when the cast failed, so a skill that cannot be
  // paid for does not block those behind it.
  AdvanceQueue(role, wasCast);
  if (wasCast) co_await DropNextSkills(Show(), role);
  // This also runs after a failed cast, which may have been the last in the queue.
  CheckDoggyAttack(role);
  co_return wasCast;
}

// The attribute rises at the call itself, and the returned task only carries the log line.
Task<> BattleLogic::ExecuteBeforeSkillEffect(BattleRole& source, SkillInstancePtr skill) {
  const int gain = source.GetTriggerSumInt("释放技能前臂力加成");
  if (gain < 1) return {};
  source.TryChangeCurAttribute(RoleProperty::Bili, gain);
  return Show().Log("[{0}]{1} -> 释放技能前增加了{2}点臂力", skill->Data().Name, source.PlayerName(), gain);
}

}  // namespace kalvor
