#pragma once

#include "config/block_shape.hpp"
#include "config/command.hpp"
#include "config/enums.hpp"
#include "config/trigger.hpp"

namespace kalvor::cfg {

// One star level of a skill.
struct Skill {
  KALVOR_RECORD(Skill);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, OriginSkill);  // the family, by which skill bags list it
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD_IN(int, Star, kModest);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(SkillType, Type);
  KALVOR_FIELD(BlockShape, Shape);
  KALVOR_FIELD(std::string, Tag);
  KALVOR_FIELD(std::string, TargetType);      // "enemy", "enemyRandom", "self", "selfTeam"...
  KALVOR_FIELD_IN(int, TargetCnt, kRepeats);  // attacks of an "enemyRandom" skill
  KALVOR_FIELD_IN(int, Rare, kModest);        // 1 to 5
  KALVOR_FIELD(int, CostMp);
  KALVOR_FIELD(int, BaseMingzhong);  // hit chance in percent
  KALVOR_FIELD(int, BaseCritical);
  KALVOR_FIELD(std::string, CastCondition);
  KALVOR_FIELD(std::vector<SkillEffectTrigger>, EffectTrigger);
  KALVOR_FIELD(std::string, Animation);  // the hit effect

  // Name and level in the colour of the rarity; empty for an unknown rarity.
  std::string GetShowName() const;
  // Whether a reward draw for `tag` may give this skill. An empty tag takes any.
  bool IsTagSkill(std::string_view tag) const;
};

namespace TableExtensions {
// `type` is "所有" (every skill that is cast), one of the four martial kinds, or "非" and such a kind.
bool IsTypeSkill(const Skill& skill, std::string_view type);
}  // namespace TableExtensions

// A set of skills, chosen before a run, that the run can offer.
struct SkillBag {
  KALVOR_RECORD(SkillBag);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(std::string, Icon);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD(int, UnlockPoint);           // achievement points; 0 is open from the start
  KALVOR_FIELD(std::string, SpecificRole);  // the one hero who may take it, if any
  KALVOR_FIELD(TextList, Skills);           // `OriginSkill` keys
};

// A kind of skill effect.
struct SkillTrigger {
  KALVOR_RECORD(SkillTrigger);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(SkillTriggerType, Type);
  KALVOR_FIELD(int, ParamLength);
  KALVOR_FIELD(std::string, Desc);  // a format over the effect's arguments
};

// An inner art's health boost.
struct RoleSkillHpStats {
  KALVOR_RECORD(RoleSkillHpStats);
  KALVOR_FIELD(int, BaseHp);
  KALVOR_FIELD(std::vector<TriggerF>, Function);  // attribute word and factor
};

// The trigger that an inner art grants while its board meets the conditions.
struct InternalSkillEffect {
  KALVOR_RECORD(InternalSkillEffect);
  KALVOR_FIELD(ConditionList, Conditions);  // board conditions, not those of the command language
  KALVOR_FIELD(std::string, Type);          // a role-trigger key
  KALVOR_FIELD(float, Argvs);
};

// An inner art.
struct Xinfa {
  KALVOR_RECORD(Xinfa);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD_IN(int, Rare, kModest);
  KALVOR_FIELD(RoleSkillHpStats, HpStats);
  KALVOR_FIELD(BlockShape, Shape);  // its owner's skill board
  KALVOR_FIELD(std::vector<InternalSkillEffect>, UnlockEffects);
};

// An effect that a cell of the skill board can carry.
struct DantianBlock {
  KALVOR_RECORD(DantianBlock);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(BuffType, Type);
  KALVOR_FIELD(BlockEffectType, EffectType);
  KALVOR_FIELD(std::string, Effect);
  KALVOR_FIELD(std::string, Image);
};

struct Buff {
  KALVOR_RECORD(Buff);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(BuffType, Type);
  KALVOR_FIELD(std::vector<BattleExecuteTime>, ExecuteTiming);
  KALVOR_FIELD(BuffFadeWay, FadeWay);
};

}  // namespace kalvor::cfg

namespace kalvor {
namespace TableExtensions = cfg::TableExtensions;
}  // namespace kalvor
