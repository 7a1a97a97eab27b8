#pragma once

#include "config/command.hpp"
#include "config/enums.hpp"
#include "config/trigger.hpp"

namespace kalvor::cfg {

struct Xinfa;

// A kind of `Trigger`.
struct RoleTrigger {
  KALVOR_RECORD(RoleTrigger);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(RoleTriggerType, Type);
  KALVOR_FIELD(int, ParamLength);
  KALVOR_FIELD(std::string, Desc);                           // a format over the trigger's arguments
  KALVOR_FIELD(std::vector<TriggerAttrRange>, RandomRange);  // one for each argument of a random affix
  KALVOR_FIELD(ConditionList, Randomcondition);              // for which skills it can be drawn as an affix
};

struct Talent {
  KALVOR_RECORD(Talent);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(TextList, MutexTalents);
  KALVOR_FIELD_IN(int, Rare, kModest);
  KALVOR_FIELD(CommandList, AddCommands);  // run once, when the talent is gained
  KALVOR_FIELD(std::vector<Trigger>, Talenttriggers);
  KALVOR_REFS(Talent, MutexTalents);
};

// The base data of a hero, team mate or opponent: `Base` at level 1, `Add` a level, `Max` the cap.
struct Role {
  KALVOR_RECORD(Role);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Avatar);  // a character template
  KALVOR_FIELD(cfg::RoleType, RoleType);
  KALVOR_FIELD(int, BaseHp);
  KALVOR_FIELD(float, AddHp);
  KALVOR_FIELD(int, BaseMp);
  KALVOR_FIELD(float, AddMp);
  KALVOR_FIELD(int, RecoverMp);          // after each action
  KALVOR_FIELD(int, InitCardTypeCount);  // how many different cards it can hold
  KALVOR_FIELD(int, BaseBili);
  KALVOR_FIELD(int, BaseShenfa);
  KALVOR_FIELD(int, BaseGengu);
  KALVOR_FIELD(int, BaseWuxing);
  KALVOR_FIELD(int, BaseFuyuan);
  KALVOR_FIELD(int, MaxBili);
  KALVOR_FIELD(int, MaxShenfa);
  KALVOR_FIELD(int, MaxGengu);
  KALVOR_FIELD(int, MaxWuxing);
  KALVOR_FIELD(int, MaxFuyuan);
  KALVOR_FIELD(float, AddBili);
  KALVOR_FIELD(float, AddShenfa);
  KALVOR_FIELD(float, AddGengu);
  KALVOR_FIELD(float, AddWuxing);
  KALVOR_FIELD(float, AddFuyuan);
  KALVOR_FIELD(std::string, InitXinfa);  // empty stands for "基础心法"
  KALVOR_FIELD(TextList, InitTalents);
  KALVOR_REFS(Talent, InitTalents);

  // The value of the field of that name, as text. Throws when there is no such field.
  std::string GetFieldText(std::string_view fieldName) const;
};

// A hero whom the player can choose.
struct SelectRole {
  KALVOR_RECORD(SelectRole);
  KALVOR_FIELD(std::string, Key);  // also the key of the hero's `Role`
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD(std::string, Avatar);
  KALVOR_FIELD(int, InitDeckCostPoint);
  KALVOR_FIELD_IN(int, InitSkillBagSize, kHoldings);
  KALVOR_FIELD_IN(int, InitLifeCount, kHoldings);
};

// What a level-up offers. The row is chosen by its conditions, not by `Level`.
struct RoleLevelUpBonus {
  KALVOR_RECORD(RoleLevelUpBonus);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(int, Level);
  KALVOR_FIELD(std::string, ShowName);
  KALVOR_FIELD(std::string, Desc);
  KALVOR_FIELD(ConditionList, Condition);
  KALVOR_FIELD(TextList, BonusKeys);
  KALVOR_FIELD(TextList, SpecialKeys);  // offered first; "A#B" offers A once B was taken
};

struct TeammateEquippedSkills {
  KALVOR_RECORD(TeammateEquippedSkills);
  KALVOR_FIELD(std::string, SkillKey);
  KALVOR_FIELD(int, SkillStar);
};

// A growth step, applied from level `GrowLv` on.
struct TeammateSkillGrowTemplate {
  KALVOR_RECORD(TeammateSkillGrowTemplate);
  KALVOR_FIELD(int, GrowLv);
  KALVOR_FIELD(std::string, GrowType);
  KALVOR_FIELD(std::string, GrowArgvs);  // separated by "#"
};

// What the role of the same key brings into battle, on either side.
struct Teammate {
  KALVOR_RECORD(Teammate);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Name);
  KALVOR_FIELD_IN(int, Rare, kModest);
  KALVOR_FIELD(std::string, Roledata);
  KALVOR_FIELD(std::string, InternalSkill);
  KALVOR_FIELD(std::vector<TeammateEquippedSkills>, EquipSkills);
  KALVOR_FIELD(std::vector<Trigger>, EquipTriggers);
  KALVOR_FIELD(std::vector<TeammateSkillGrowTemplate>, SkillGrowTemplate);
  KALVOR_REF(Role, Roledata);
  KALVOR_REF(Xinfa, InternalSkill);
};

struct DialogConfig {
  KALVOR_RECORD(DialogConfig);
  KALVOR_FIELD(std::string, Dialog);
  KALVOR_FIELD(ConditionList, Condition);
};

// What a map role says when talked to.
struct RoleDialogs {
  KALVOR_RECORD(RoleDialogs);
  KALVOR_FIELD(std::string, Key);  // a map-enemy key, not a role key
  KALVOR_FIELD(std::vector<DialogConfig>, Dialogs);
};

}  // namespace kalvor::cfg
