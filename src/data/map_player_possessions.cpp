/*
 * Changes what a role carries and uses: skills, the board and its inner art, talents, gods, map
 * buffs and cards. A skill the role holds sits in Skills or, once placed on the board, in
 * EquippedSkills, and the equip and unequip methods move it between the two while keeping the
 * board and the equipment slots in step. A change to equipped skills, inner art or talents ends in
 * InitTriggers, which derives the role's triggers anew from what it then holds and resets health
 * and Mp to match.
 */
#include <cassert>

#include "config/tables.hpp"
#include "data/hooks.hpp"
#include "data/map_player.hpp"
#include "engine/core/log.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapPlayer");

// Takes out one occurrence and keeps the order of the rest; false means the item was not there and
// nothing changed.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& item) {
  const auto found = std::ranges::find(list, item);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

// A key not listed yet is entered and counts from 0: adding 3 and then 2 leaves 5. The sum stops
// at the limit of int instead of wrapping round.
void AddRounds(OrderedMap<std::string, int>& roundsByKey, const std::string& key, int rounds) {
  int& left = roundsByKey[key];
  left = SaturatingAdd(left, rounds);
}

}  // namespace

// The skill must not be null. It gets only a weak pointer back to the role, since a shared one
// would make the two keep each other alive.
void MapPlayer::AddSkill(SkillInstancePtr skill) {
  skill->Owner = weak_from_this();
  Skills.push_back(std::move(skill));
}

SkillInstancePtr MapPlayer::AddSkill(const std::string& key, int star, bool canGenerateTrigger, int defaultTriggerCount,
                                     int triggerRate) {
  // The hook may return null, in which case nothing is added and the caller gets the null. Without
  // the hook, or when no triggers are wanted, the skill is made plain from its key and star.
  const auto& generate = DataHooks::Instance().GenerateSkillInstance;
  SkillInstancePtr skill = canGenerateTrigger && generate
                               ? generate(shared_from_this(), ConfigTables::Tables().TbSkills.Get(key, star),
                                          defaultTriggerCount, triggerRate)
                               : std::make_shared<SkillInstance>(key, star);
  if (skill) AddSkill(skill);
  return skill;
}

// False only when the role does not hold the skill at all. An unequipped skill feeds no derived
// trigger, so only the equipped case needs a rebuild.
bool MapPlayer::RemoveSkill(SkillInstancePtr skill) {
  if (!IsSkillEquipped(skill)) return RemoveFirst(Skills, skill);
  RemoveEquippedSkill(skill);
  InitTriggers();
  return true;
}

// The pointer comes by value because a reference to an element of EquippedSkills would show the
// next skill, or none, once the first line has erased it. The triggers stay stale until the caller
// rebuilds them.
void MapPlayer::RemoveEquippedSkill(SkillInstancePtr skill) {
  RemoveFirst(EquippedSkills, skill);
  Dantian.RemoveSkill(*skill);
  for (SkillInstancePtr* slot : {&Weapon, &Armor, &Accessory}) {
    if (*slot == skill) slot->reset();
  }
}

void MapPlayer::RemoveUnEquippedSkill() {
  std::erase_if(Skills, [&](const SkillInstancePtr& skill) { return !IsSkillEquipped(skill); });
}

// The caller must have made sure that the board takes the skill at this place and that it is not
// equipped yet; the assert tells only in builds that keep asserts. InitTriggers comes last, as it
// reads both the board and EquippedSkills.
void MapPlayer::EquipSkill(const SetSkillInfo& info) {
  assert(Dantian.IsEnableToSetSkill(info) && !IsSkillEquipped(info.skill));
  Dantian.TrySetSkill(info);
  info.skill->Owner = weak_from_this();
  EquippedSkills.push_back(info.skill);
  RemoveFirst(Skills, info.skill);
  if (SkillInstancePtr* slot = GetEquipmentSlot(*info.skill)) *slot = info.skill;
  InitTriggers();
}

// The by-value pointer keeps the skill alive between leaving one list and entering the other.
void MapPlayer::UnEquipSkill(SkillInstancePtr skill) {
  if (!IsSkillEquipped(skill)) return;
  RemoveSkill(skill);
  AddSkill(std::move(skill));
}

void MapPlayer::UnEquipAllSkills() {
  // Has to come before EquippedSkills is cleared, or the equipped skills would be lost. They end
  // up behind those that were unequipped already.
  Skills = GetAllSkills();
  Weapon = Armor = Accessory = nullptr;
  Dantian.Reset();
  EquippedSkills.clear();
  InitTriggers();
}

std::vector<SkillInstancePtr> MapPlayer::GetAllSkills() const {
  std::vector<SkillInstancePtr> all = Skills;
  all.insert(all.end(), EquippedSkills.begin(), EquippedSkills.end());
  return all;
}

bool MapPlayer::HasSkill(const SkillInstancePtr& skill) const {
  return IsSkillEquipped(skill) || std::ranges::find(Skills, skill) != Skills.end();
}

bool MapPlayer::IsSkillEquipped(const SkillInstancePtr& skill) const {
  return std::ranges::find(EquippedSkills, skill) != EquippedSkills.end();
}

SkillInstancePtr MapPlayer::FindEquippedSkill(std::string_view uuid) const {
  const auto found = std::ranges::find(EquippedSkills, uuid, &SkillInstance::UUID);
  // An empty uuid finds nothing, even if some equipped skill has none either.
  return uuid.empty() || found == EquippedSkills.end() ? nullptr : *found;
}

// Null for a skill of any other type, which lives on the board without a slot of its own.
SkillInstancePtr* MapPlayer::GetEquipmentSlot(const SkillInstance& skill) {
  switch (skill.Data().Type) {
    case SkillType::Weapon: return &Weapon;
    case SkillType::Armor: return &Armor;
    case SkillType::Accessory: return &Accessory;
    default: return nullptr;
  }
}

void MapPlayer::ReplaceXinfa(XinfaInstancePtr xinfa) {
  UnEquipAllSkills();
  EquippedXinfa = std::move(xinfa);
  EquippedXinfa->Owner = weak_from_this();
  // The new board is made from the role, so the inner art has to be in place by then, and the old
  // skills have to be off the old board. The last InitTriggers is needed although UnEquipAllSkills
  // ran one, because that one still saw the former inner art.
  Dantian = kalvor::Dantian(*this);
  InitTriggers();
}

// With init false the triggers stay as they were, so that several talents can be added before a
// single rebuild. A failing hook is logged and the talent stays listed.
void MapPlayer::AddTalent(const cfg::Talent& talent, bool init) {
  TalentsKeys.push_back(talent.Key);
  if (const auto& startCommands = DataHooks::Instance().PostProcessTalent) {
    try {
      startCommands(shared_from_this(), talent);
    } catch (const std::exception& error) {
      kLogger.Error(error.what());
    }
  }
  if (init) InitTriggers();
}

void MapPlayer::AddTalent(std::string_view key, bool init) {
  AddTalent(ConfigTables::Tables().TbTalent.Get(key), init);
}

void MapPlayer::RemoveTalent(const cfg::Talent& talent) {
  // Takes away one occurrence, so a talent held twice still counts once after this.
  TalentsKeys.Remove(talent.Key);
  InitTriggers();
}

void MapPlayer::RemoveTalent(std::string_view key) { RemoveTalent(ConfigTables::Tables().TbTalent.Get(key)); }

void MapPlayer::AddGod(const std::string& key, int rounds) {
  AddRounds(GodsRoundLeft, key, rounds);
  InitTriggers();
}

void MapPlayer::ChangeGodRound(const std::string& key, int delta) {
  // A god that is not listed is left out, so a change of -1 cannot enter it with a negative count.
  // A count that falls to 0 stays listed until RemoveGod.
  if (HasGod(key)) AddRounds(GodsRoundLeft, key, delta);
}

void MapPlayer::RemoveGod(const std::string& key) { GodsRoundLeft.Remove(key); }

bool MapPlayer::HasGod(const std::string& key) const { return GodsRoundLeft.Contains(key); }

int MapPlayer::GetGodsRoundLeft(const std::string& key) const { return GodsRoundLeft.GetOr(key, 0); }

void MapPlayer::AddMapBuff(const std::string& key, int rounds) { AddRounds(Buffs, key, rounds); }

void MapPlayer::RemoveMapBuff(const std::string& key) { Buffs.Remove(key); }

int MapPlayer::GetMapBuffRound(const std::string& key) const { return Buffs.GetOr(key, 0); }

int MapPlayer::MaxCardBagCount() const {
  return SaturatingAdd(Data().InitCardTypeCount, GetTriggerSumInt("卡牌背包上限"));
}

bool MapPlayer::CanAddCard(const cfg::Card& card) const {
  // The size of the bag limits how many different cards there are, while MaxCount limits the
  // copies of one card.
  return std::ssize(CardList) < MaxCardBagCount() && GetCardCount(card.Key) < card.MaxCount;
}

void MapPlayer::AddCard(const cfg::Card& card, int count) {
  if (!CanAddCard(card)) return;
  int& held = CardList[card.Key];
  // What exceeds the card's own limit is dropped: with 2 held and a MaxCount of 3, adding 5 leaves
  // 3.
  held = std::min(SaturatingAdd(held, count), card.MaxCount);
}

void MapPlayer::RemoveCard(const cfg::Card& card) {
  if (GetCardCount(card.Key) > 1) {
    --CardList[card.Key];
  } else {
    // The key goes with the last copy, because an entry of 0 would still take up room in
    // CanAddCard.
    CardList.Remove(card.Key);
  }
}

int MapPlayer::GetCardCount(const std::string& key) const { return CardList.GetOr(key, 0); }

MapCardInstancePtr MapPlayer::GetMapCardInHand(std::string_view key) const {
  const auto found = std::ranges::find(HandCards, key, &MapCardInstance::CardId);
  return found == HandCards.end() ? nullptr : *found;
}

}  // namespace kalvor
