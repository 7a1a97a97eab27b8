#pragma once

// The enumerations of the tables. A table may hold a number that names no member, so a switch over
// one needs a way out. All of them can be written without `cfg::`.

#include <string>
#include <string_view>
#include <type_traits>

namespace kalvor::cfg {

enum class AchievementType { Xun = 1, Battle, Event, UseCard };

enum class AchievementUnlockType {
  TalentAddToPool = 1,
  EnableBuySkillBag,
  UnlockStrategyCard,
  UnlockInherit,
  GainExtraInheritPoint,
  GainExtraCardGroupCostLimit,
};

enum class BattleExecuteTime {
  RoundStart = 1,
  RoundEnd = 2,
  AttackCompute = 4,
  DodgeCompute = 8,
  Attack = 16,
  BeAttack = 32,
  UseSkill = 64,
  CriticalCompute = 128,
};

enum class BattleTarget { Player = 1, Enemy = 2 };

enum class BattleTriggerCalculateTiming {
  OnMpCost = 1,
  OnBaseDamage,
  OnAdditionalDamage,
  OnFinalDamage,
  OnBaseDamageFactor,
  OnAdditionalDamageFactor,
  OnFinalDamageFactor,
  OnDamageAdjust,
  OnCritical,
  OnHit,
  OnHudun,
  OnHeal,
  OnDefence,
  OnRoundEndRecover,
  OnMultiCast,
  OnMultiAttack,
};

enum class BattleTriggerEventType { RoundStart = 1, RoundEnd };

enum class BattleTriggerTiming {
  OnBattleStart = 1,
  OnRoundStart = 2,
  BeforeUseSkill = 4,
  AfterHit = 8,
  AfterMiss = 16,
  OnGetHudun = 32,
  OnDoDamage = 64,
  OnTakeDamage = 128,
  AfterCritical = 256,
  AfterUseSkill = 512,
  UseSkillFail = 1024,
};

enum class BlockEffectType { Ever = 1, Cost };

enum class BlockType {
  Locked = 0,  // no cell at all
  Empty = 1,
  Metal = 2,
  Wood = 4,
  Water = 8,
  Fire = 16,
  Earth = 32,
  Void = 64,
  Extention = 128,   // can be added to the board later
  Omnipotent = 256,  // counts as every element
  Doggy = 512,       // so does the dog
};

// What a refresh does to a buff's level: one less, zero, half, nothing.
enum class BuffFadeWay { Minus = 1, Remove, Half, Eternity };

enum class BuffType { BUFF, DEBUFF, COUNTER };

enum class EventType { RandomEvent = 1, Battle, Trade };

enum class ItemType { Consumable = 1, Permanent, Weapon, Armor, Accessory };

enum class LocationType {
  Locked,  // no location: the road does not pass here
  EmptyLand,
  InitialLocation,
  TrainingGym,
  MartialArtsHall,
  Bookstore,
  AdventureSpot,
  Market,
  MartialExpedition,
  Arena,
  MonsterSpawnPoint,
  SpecialLocation,
  Sect,
  Yamen,
};

enum class MapBuffExecuteTime { Xun = 1, Battle };

// What a map card aims at: one location, one with its neighbours, a street, where its owner stands.
enum class MapCardEffectType { Point = 1, Three, Street, Self };

enum class MapCardInitType { Permanent = 1, Temporary, TemporaryXun };

enum class RoleDefenceType { Dodge = 1, Defence };

// The five attributes, between two selectors: every attribute and the highest one.
enum class RoleProperty { All, Bili, Shenfa, Gengu, Wuxing, Fuyuan, Max };

enum class RoleTriggerType {
  AttributeChange = 1,
  InternalSkillEnhance,
  SkillEnhance,
  DamageMultiplier,
  HksTechEco,
};

enum class RoleType { Enemy = 1, Npc, EliteEnemy, Other };

enum class SkillTriggerType { Calculate = 1, Execute };

enum class SkillType { Quan = 1, DaoJian, QiangGun, Qimen, Special, Passive, Weapon, Armor, Accessory };

enum class TriggerEventType {
  GameStart = 1,
  RoundStart,
  RoundEnd,
  MeetRole,
  StayWithRole,
  PassThrough,
  Locate,
  DefeatEnemy,
  EnemyRound,
  DefeatedByEnemy,
  AfterXunSettle,
  BeforeXunSettle,
};

// Which event pools of a location run: its stay events, its pass events.
enum class TriggerType { Arrive = 1, Pass = 2 };

template <class T, class... Ts>
concept OneOf = (std::is_same_v<T, Ts> || ...);

// The enumerations whose values may combine several members.
template <class T>
concept BitSet = OneOf<T, BattleExecuteTime, BattleTarget, BattleTriggerTiming, BlockType, TriggerType>;

template <BitSet T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}

template <BitSet T>
constexpr T operator&(T a, T b) {
  return static_cast<T>(static_cast<int>(a) & static_cast<int>(b));
}

template <BitSet T>
constexpr bool HasFlag(T value, T flag) {
  return (value & flag) == flag;
}

inline constexpr RoleProperty kAttributes[] = {RoleProperty::Bili, RoleProperty::Shenfa, RoleProperty::Gengu,
                                               RoleProperty::Wuxing, RoleProperty::Fuyuan};

// The words by which texts name attributes and skill types. Each throws for what it does not know.
namespace EnumExtensions {
RoleProperty ConvertToRoleProperty(std::string_view value);
std::string ConvertRolePropertyToString(RoleProperty value);
SkillType ConvertToSkillType(std::string_view value);
std::string ConvertSkillTypeToString(SkillType skillType);
std::string GetAttrDesc(RoleProperty property);
}  // namespace EnumExtensions

// A text that the player reads names an attribute or a skill type by its word, never by its member name.
// These make `Format` and `ToText` write the words; `EnumName` gives the member name where one is needed.
inline std::string ToString(RoleProperty value) { return EnumExtensions::ConvertRolePropertyToString(value); }
inline std::string ToString(SkillType value) { return EnumExtensions::ConvertSkillTypeToString(value); }

}  // namespace kalvor::cfg

namespace kalvor {
namespace EnumExtensions = cfg::EnumExtensions;
using cfg::kAttributes;

using cfg::AchievementType;
using cfg::AchievementUnlockType;
using cfg::BattleExecuteTime;
using cfg::BattleTarget;
using cfg::BattleTriggerCalculateTiming;
using cfg::BattleTriggerEventType;
using cfg::BattleTriggerTiming;
using cfg::BlockEffectType;
using cfg::BlockType;
using cfg::BuffFadeWay;
using cfg::BuffType;
using cfg::EventType;
using cfg::ItemType;
using cfg::LocationType;
using cfg::MapBuffExecuteTime;
using cfg::MapCardEffectType;
using cfg::MapCardInitType;
using cfg::RoleDefenceType;
using cfg::RoleProperty;
using cfg::RoleTriggerType;
using cfg::RoleType;
using cfg::SkillTriggerType;
using cfg::SkillType;
using cfg::TriggerEventType;
using cfg::TriggerType;
}  // namespace kalvor
