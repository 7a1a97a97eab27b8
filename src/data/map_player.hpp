#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/enums.hpp"
#include "data/dantian.hpp"
#include "data/fwd.hpp"
#include "data/grid_pos.hpp"
#include "data/instances.hpp"
#include "data/name_list.hpp"
#include "data/saveable.hpp"
#include "data/skill_instance.hpp"
#include "data/trigger_map.hpp"
#include "data/xinfa_instance.hpp"
#include "engine/core/name_key.hpp"
#include "engine/core/ordered_map.hpp"

namespace kalvor {

// Any role of a run: the hero, a figure on the map, a team mate, an opponent for one battle.
// Always held by a MapPlayerPtr; MapPlayerFactory has the usual ways to make one.
class MapPlayer final : public ISaveable, public std::enable_shared_from_this<MapPlayer> {
 public:
  enum class Type { Player, MapEnemy, Other };
  enum class TalentCommands { Run, Skip };

  // A blank role, for a save to be read into.
  MapPlayer();
  MapPlayer(const MapPlayer&) = delete;
  MapPlayer& operator=(const MapPlayer&) = delete;

  // A role at full health with its record's initial talents. This is no constructor because the
  // gain commands of those talents are handed the role.
  static MapPlayerPtr Create(std::string key, std::string xinfa, Type type, int level, std::string mapEnemyKey = {},
                             TalentCommands talentCommands = TalentCommands::Run);

  // Makes a loaded role whole: owner links, board cells, equipment slots and triggers. Health and
  // inner force stay as they were saved.
  void BindData();
  std::string_view SType() const override { return "MapPlayer"; }

  const cfg::Role& Data() const;
  const cfg::MapEnemy* MapEnemyData() const;  // Null without a MapEnemyKey.
  bool NeedsBattle() const;                   // A map role that is fought when met.
  // A map role whose victory over the hero can end the run, and whose defeat moves it on. Only that defeat may take
  // him off the map.
  bool IsGatekeeper() const;
  static bool IsGatekeeper(const cfg::MapEnemy& record);
  Type PlayerType() const { return static_cast<Type>(PlayerTypeInt); }
  bool IsPlayer() const { return PlayerType() == Type::Player; }
  LocationInstance* CurrentLocationInstance() const;  // Null off the map.

  int Money() const { return money_; }
  void SetMoney(int money) { money_ = std::max(money, 0); }
  void Heal(int value);  // Not bounded either way.

  // ---- Attributes

  static std::string GetAttrString(RoleProperty property);  // Empty for All and Max.
  // What an attribute of that growth has gained after so many level-ups.
  static int GetAttributeRatio(float growth, int levelUps);

  int GetBaseAttribute(RoleProperty property) const;
  int GetAdjustAttribute(RoleProperty property) const;
  int GetFinalAttribute(RoleProperty property) const;
  std::pair<RoleProperty, RoleProperty> GetTopTowAttribute() const;

  // These three rebuild the triggers.
  void SetLevelAttribute(int level);
  void AdjustAttribute(RoleProperty property, int value);
  void LevelUp();  // Sends OnPlayerLevelUp; Exp is the caller's business.

  int MaxHealth() const;
  int MaxMp() const;
  int GetAttack() const;
  int GetBaseAttack() const;
  int GetDefence() const;
  float GetCritical() const;
  float GetBaseCritical() const;
  float GetMingzhong() const;
  float GetDogde() const;

  float GetMoneyBenefitRatio() const;
  float GetExpBenefitRatio() const;
  float GetBonusPackageBenefitRatio() const;
  // A named formula of the role's level, as text; "0" for an unknown name.
  std::string GetFormulaValue(std::string_view name, std::span<const std::string> args) const;

  std::string GetDescription() const;
  std::string GetAllTriggerDesc() const;
  std::string GetEquippedSkillsDesc() const;

  // ---- Triggers: the derived ones first, then the persistent ones

  TriggerList GetTriggers(NameKey name) const;
  bool HasTrigger(NameKey name) const { return derivedTriggers_.Has(name) || PersistentTriggersMap.Has(name); }
  bool HasTrigger(NameKey name, std::string_view value) const;
  int GetTriggerSumInt(NameKey name, int index = 0) const {
    return SaturatingAdd(derivedTriggers_.SumInt(name, index), PersistentTriggersMap.SumInt(name, index));
  }
  double GetTriggerSumDouble(NameKey name, int index = 0) const {
    return PersistentTriggersMap.SumDouble(name, index, derivedTriggers_.SumDouble(name, index));
  }
  // For triggers "element,n": n for each board cell of that element.
  int GetDantianAttributeRelatedTriggerValues(NameKey name) const;

  // Adds a persistent trigger. Sums see it at once, Health and Mp at the next rebuild.
  void AddTriggerMap(Trigger trigger) { PersistentTriggersMap.Add(std::move(trigger)); }
  void AddTriggerForTest(Trigger trigger) { AddTriggerMap(std::move(trigger)); }

  // Rebuilds the derived triggers from equipment, equipped skills, inner art, talents, gods and map
  // buffs. The hero keeps his share of health, any other role is healed, and inner force refills.
  void InitTriggers();

  // ---- Skills and inner art

  void AddSkill(SkillInstancePtr skill);
  // Yields the skill added; null when the generator makes none.
  SkillInstancePtr AddSkill(const std::string& key, int star, bool canGenerateTrigger = false,
                            int defaultTriggerCount = 0, int triggerRate = 0);
  // The way to lose a skill, whether sold, merged or reforged. An equipped one also leaves its
  // cells and its equipment slot, and the triggers are rebuilt. False if the role does not hold it.
  bool RemoveSkill(SkillInstancePtr skill);
  // Frees the skill's cells and slot without a rebuild, and without putting it into Skills.
  void RemoveEquippedSkill(SkillInstancePtr skill);
  void RemoveUnEquippedSkill();

  // From Skills onto the board and into its slot, with a rebuild. The shape must fit.
  void EquipSkill(const SetSkillInfo& info);
  // From the board to the end of Skills, with a rebuild.
  void UnEquipSkill(SkillInstancePtr skill);
  void UnEquipAllSkills();

  std::vector<SkillInstancePtr> GetAllSkills() const;  // Skills, then EquippedSkills.
  bool HasSkill(const SkillInstancePtr& skill) const;
  bool IsSkillEquipped(const SkillInstancePtr& skill) const;
  SkillInstancePtr FindEquippedSkill(std::string_view uuid) const;
  // Weapon, Armor or Accessory, by the skill's type; null for any other skill.
  SkillInstancePtr* GetEquipmentSlot(const SkillInstance& skill);

  // Unequips everything and starts a new board.
  void ReplaceXinfa(XinfaInstancePtr xinfa);
  bool IsXinfaEffectUnlocked(const cfg::InternalSkillEffect& effect) const;
  std::vector<Trigger> GetUnlockTriggersFromXinfa(const XinfaInstance& xinfa) const;

  // ---- Talents, gods and map buffs

  // Starts the talent's gain commands without waiting; `init` rebuilds the triggers.
  void AddTalent(const cfg::Talent& talent, bool init = true);
  void AddTalent(std::string_view key, bool init = true);
  // Removes one occurrence and rebuilds. What its commands gave stays.
  void RemoveTalent(const cfg::Talent& talent);
  void RemoveTalent(std::string_view key);
  bool HasTalent(NameKey key) const { return TalentsKeys.Contains(key); }

  // Of these, only AddGod rebuilds the triggers.
  void AddGod(const std::string& key, int rounds);
  void ChangeGodRound(const std::string& key, int delta);
  void RemoveGod(const std::string& key);
  bool HasGod(const std::string& key) const;
  int GetGodsRoundLeft(const std::string& key) const;
  void AddMapBuff(const std::string& key, int rounds);
  void RemoveMapBuff(const std::string& key);
  int GetMapBuffRound(const std::string& key) const;

  // ---- The card bag and the hand of map cards

  int MaxCardBagCount() const;
  // A full bag also refuses more copies of the kinds it holds.
  bool CanAddCard(const cfg::Card& card) const;
  void AddCard(const cfg::Card& card, int count = 1);
  void RemoveCard(const cfg::Card& card);
  int GetCardCount(const std::string& key) const;

  bool HasMapCardInHand(std::string_view key) const { return GetMapCardInHand(key) != nullptr; }
  MapCardInstancePtr GetMapCardInHand(std::string_view key) const;

  // ---- State

  int Id = 0;  // In the run's Players. A role that was never registered has 0, like the hero.
  std::string Key;
  std::string PlayerName;
  int Level = 0;
  int Exp = 0;
  std::string MapEnemyKey;
  int LastMoveRound = 0;
  int MoveSteps = 0;
  int MoveRounds = 0;
  int EnemyStayXun = -1;  // Ten-day periods that a peaceful figure still stays on the map.
  int TotalMoveSteps = 0;
  int TotalMoveRounds = 0;
  bool SkipNextRound = false;
  int Health = 0;
  int Mp = 0;
  int PlayerTypeInt = 0;
  OrderedMap<RoleProperty, int> BaseAttributes;
  OrderedMap<RoleProperty, int> AdjustAttributes;
  XinfaInstancePtr EquippedXinfa;
  std::vector<SkillInstancePtr> EquippedSkills;        // On the board, in casting order.
  std::vector<SkillInstancePtr> EquippedActiveSkills;  // Filled for test fighters only.
  std::vector<std::string> EquipmentKeys;
  std::vector<SkillInstancePtr> Skills;  // Owned, but not on the board.
  SkillInstancePtr Weapon;
  SkillInstancePtr Armor;
  SkillInstancePtr Accessory;
  std::vector<std::string> ItemsKeys;
  NameList TalentsKeys;
  kalvor::Dantian Dantian;
  GridPos CurrentLocation;
  bool IsClockwise = true;
  std::string LastGetBonus;
  std::string ForceKey;
  std::vector<MapCardInstancePtr> HandCards;
  std::vector<MapCardInstancePtr> Deck;  // The top card comes first.
  std::vector<MapCardInstancePtr> DiscardPile;
  OrderedMap<std::string, int> CardList;  // The card bag: copies by key.
  OrderedMap<std::string, int> GodsRoundLeft;
  OrderedMap<std::string, int> Buffs;  // Map buffs: rounds by key.
  TriggerMap PersistentTriggersMap;    // Given directly, and kept through rebuilds.

 private:
  friend SaveSchema;

  void DeriveTriggers();

  int money_ = 0;
  int potential_ = 0;  // Only stored.
  TriggerMap derivedTriggers_;
  mutable const cfg::Role* data_ = nullptr;
};

}  // namespace kalvor
