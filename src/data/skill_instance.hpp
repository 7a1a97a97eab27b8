#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/block_shape.hpp"
#include "data/from_record.hpp"
#include "data/fwd.hpp"
#include "data/saveable.hpp"
#include "data/trigger_map.hpp"

namespace kalvor {

// An effect with this key gives its holder a role trigger, written as "name#p1#p2…".
inline constexpr std::string_view kRoleTriggerEffect = "角色词条";

// One owned copy of a skill, with the affixes drawn for it.
// Its UUID is what links board cells and equipment slots to it across a save.
class SkillInstance final : public ISaveable, public std::enable_shared_from_this<SkillInstance> {
 public:
  SkillInstance() = default;
  // These name the owner but do not add the skill to its lists.
  SkillInstance(std::string skillKey, int star, const MapPlayerPtr& owner = nullptr);
  explicit SkillInstance(const cfg::Skill& skill, const MapPlayerPtr& owner = nullptr);

  // An equal skill with an identity of its own.
  SkillInstancePtr Clone(const MapPlayerPtr& owner) const;

  // The record of Key and Star as they are now. Where the table has none, FindData logs that and
  // yields null, and Data fails.
  const cfg::Skill* FindData() const;
  const cfg::Skill& Data() const;

  const BlockShape& Shape() const;
  int GetValidBlockCount() const;
  std::string GetShowName() const;
  int GetSellPrice() const;
  // Empty, with the reason logged, when the content is faulty.
  std::string GetSkillDesc() const;

  bool IsPassive() const;    // Equipment counts as passive: it is never cast.
  bool IsEquipment() const;  // A weapon, an armour or an accessory.
  bool IsTypeSkill(std::string_view word) const;
  bool IsHudunSkill() const;
  bool IsHealSkill() const;
  bool IsMultiAttackSkill() const;

  // The number of affixes.
  int GetTriggerCount() const { return Triggers.Count(); }

  // These see the record's effects first and then the affixes.
  std::vector<SkillEffectTrigger> GetTriggers() const;
  SkillTriggerList GetTriggers(NameKey key) const;
  bool HasTrigger(NameKey key) const { return Effects().Has(key) || Triggers.Has(key); }
  int GetTriggersInt(NameKey key, int index) const {
    return SaturatingAdd(Effects().SumInt(key, index), Triggers.SumInt(key, index));
  }
  double GetTriggersDouble(NameKey key, int index) const {
    return Effects().SumDouble(key, index) + Triggers.SumDouble(key, index);
  }

  // What the record's effects give to the role who has the skill equipped. Valid until Key or Star change.
  const std::vector<Trigger>& RoleTriggers() const;

  void BindData(const MapPlayerPtr& owner) { Owner = owner; }
  std::string_view SType() const override { return "SkillInstance"; }
  void OnSave() override;

  std::string Key;
  int Star = 0;
  int MultipleCastCnt = 0;  // Repeats of the current cast so far.
  bool IsEquipped = false;  // Only stored; the owner's EquippedSkills say what is equipped.
  int OwnerId = 0;          // Noted by OnSave.
  TriggerMap Triggers;      // The affixes.
  std::weak_ptr<MapPlayer> Owner;
  int SkillCounter = 0;  // Casts in the current battle.

 private:
  const BasicTriggerMap<SkillEffectTrigger>& Effects() const;

  mutable const cfg::Skill* data_ = nullptr;
  FromRecord<BasicTriggerMap<SkillEffectTrigger>> effects_;
  FromRecord<std::vector<Trigger>> roleTriggers_;
  FromRecord<std::string> description_;  // Without the affixes.
};

}  // namespace kalvor
