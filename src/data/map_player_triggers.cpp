/*
 * Derives a role's triggers from its equipment, equipped skills, inner art, talents, gods, map
 * buffs and the run's curse, and answers questions about them. InitTriggers runs the rebuild and
 * then fits health and Mp to the new maximums; whoever changes one of the sources sees no effect
 * in the derived triggers before that. PersistentTriggersMap stands apart from the rebuild and is
 * joined in on lookup.
 */
#include <optional>
#include <set>
#include <stdexcept>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/map_player.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

// Collects addresses, not copies, so the lists passed in must outlive the use of `all`.
void PointTo(const auto& triggers, std::vector<const Trigger*>& all) {
  for (const Trigger& trigger : triggers) all.push_back(&trigger);
}

// The table holds its gifts in another type, so they are made into triggers here. The rounds left
// play no part: a god gives as long as it is listed.
std::vector<Trigger> GiftsOfGods(const MapPlayer& role) {
  std::vector<Trigger> gifts;
  for (const auto& [key, rounds] : role.GodsRoundLeft) {
    for (const TriggerF& gift : ConfigTables::Tables().TbGods.Get(key).Triggers)
      gifts.emplace_back(gift.Key, gift.Value);
  }
  return gifts;
}

std::optional<Trigger> CurseOn(const MapPlayer& role) {
  const GameRuntimeData* run = GameRuntimeData::Current();
  // Without a current run, or for a role that is not the player, there is no curse. A counter of 3
  // gives a trigger with the value "3".
  const int curse = run && role.IsPlayer() ? run->GetCounter("诅咒") : 0;
  if (curse <= 0) return std::nullopt;
  return Trigger("战斗开始时损失生命值", ToText(curse));
}

// How many of the five elements fill as many cells as an earlier one does.
int CountMatchingElements(const Dantian& board) {
  using enum BlockType;
  // The set keeps equal counts once. Counts of 3, 3, 2, 2, 1 leave three entries, so 5 - 3 = 2
  // elements match an earlier one; elements without cells match each other too.
  std::set<int> counts;
  for (const BlockType type : {Metal, Wood, Water, Fire, Earth}) counts.insert(board.GetBlockTypeCount(type));
  return 5 - static_cast<int>(counts.size());
}

bool HoldsOnBoard(const Condition& condition, const Dantian& board) {
  const std::string& word = condition.Type;
  // Read only by the conditions that compare with a number, so the one for a full board may come
  // without arguments.
  const auto number = [&] {
    if (condition.Argvs.empty()) throw std::out_of_range(Format("The board condition \"{0}\" needs a number.", word));
    return ParseInt(condition.Argvs.front());
  };
  if (word == "所有格子填满") return board.IsAllBlockFilled();
  if (word == "空格数量小于等于") return board.GetEmptyBlockCount() <= number();
  if (word == "同数量五行格") return CountMatchingElements(board) >= number();
  for (const std::string_view element : {"金", "木", "水", "火", "土", "无"}) {
    if (word == element) return board.GetBlockTypeCount(BlockShape::ParseShapeTypeToEnum(word)) >= number();
  }
  throw std::out_of_range(Format("\"{0}\" is no board condition.", word));
}

}  // namespace

TriggerList MapPlayer::GetTriggers(NameKey name) const {
  const TriggerList* derived = derivedTriggers_.Find(name);
  if (!derived) return PersistentTriggersMap.Get(name);
  // A copy, so that appending the persistent triggers does not add them to the derived ones for
  // good.
  TriggerList all = *derived;
  for (const Trigger& trigger : PersistentTriggersMap.Get(name)) all.Append(trigger);
  return all;
}

bool MapPlayer::HasTrigger(NameKey name, std::string_view value) const {
  return derivedTriggers_.Has(name, value) || PersistentTriggersMap.Has(name, value);
}

int MapPlayer::GetDantianAttributeRelatedTriggerValues(NameKey name) const {
  double sum = 0;
  for (const Trigger& trigger : GetTriggers(name)) {
    const BlockType type = BlockShape::ParseShapeTypeToEnum(trigger.GetParamString(0));
    // The first argument names an element, the second is the amount for each of its cells: 2 on 6
    // cells adds 12. Summing in double keeps large products from overflowing int.
    sum += static_cast<double>(trigger.GetParamInt(1)) * Dantian.GetBlockTypeCount(type);
  }
  return ToInt(sum);
}

void MapPlayer::InitTriggers() {
  // Must be read before the rebuild, while the old triggers still count. Any role but the player
  // gets 0 here and so starts from full health after each rebuild.
  const int oldMaxHealth = IsPlayer() ? MaxHealth() : 0;
  DeriveTriggers();
  const int maxHealth = MaxHealth();
  if (oldMaxHealth <= 0) {
    Health = maxHealth;
  } else {
    // The maximum may have fallen before the rebuild, with an attribute or with the cells of the board.
    const float share = std::min(static_cast<float>(Health) / static_cast<float>(oldMaxHealth), 1.0f);
    // The player keeps his share of health: 50 of 100 becomes 70 of 140. With 1 of 100 and a new
    // maximum of 50 this gives 0, which the next step lifts to 1.
    const int kept = ToInt(share * static_cast<float>(maxHealth));
    // Truncation can cost a point even when the maximum stays the same, but never the last one.
    Health = kept == 0 && Health > 0 && maxHealth > 0 ? 1 : kept;
  }
  // Unlike health, Mp is filled up at each rebuild, for the player too.
  Mp = MaxMp();
}

void MapPlayer::DeriveTriggers() {
  const cfg::Tables& tables = ConfigTables::Tables();
  // These three locals own triggers that no table or skill stores. `all` points into them, so they
  // have to live until Assign has run.
  const std::vector<Trigger> unlocked = GetUnlockTriggersFromXinfa(*EquippedXinfa);
  const std::vector<Trigger> gifts = GiftsOfGods(*this);
  const std::optional<Trigger> curse = CurseOn(*this);

  std::vector<const Trigger*> all;
  // The last rebuild's count serves as a guess at the size; a wrong one costs only a reallocation.
  all.reserve(static_cast<std::size_t>(derivedTriggers_.Count()));
  for (const std::string& key : EquipmentKeys) PointTo(tables.TbItem.Get(key).Equiptriggers, all);
  for (const SkillInstancePtr& skill : EquippedSkills) {
    PointTo(skill->RoleTriggers(), all);
    for (const auto& [key, affixes] : skill->Triggers) PointTo(affixes, all);
  }
  PointTo(unlocked, all);
  for (const std::string& key : TalentsKeys) PointTo(tables.TbTalent.Get(key).Talenttriggers, all);
  PointTo(gifts, all);
  for (const auto& [key, rounds] : Buffs) PointTo(tables.TbMapBuff.Get(key).Talenttriggers, all);
  if (curse) all.push_back(&*curse);
  derivedTriggers_.Assign(all);
}

bool MapPlayer::IsXinfaEffectUnlocked(const cfg::InternalSkillEffect& effect) const {
  // An effect without conditions counts as unlocked.
  return std::ranges::all_of(effect.Conditions,
                             [&](const Condition& condition) { return HoldsOnBoard(condition, Dantian); });
}

std::vector<Trigger> MapPlayer::GetUnlockTriggersFromXinfa(const XinfaInstance& xinfa) const {
  const std::vector<cfg::InternalSkillEffect>& effects = xinfa.Data().UnlockEffects;
  // Runs parallel to the effects: the trigger at an index belongs to the effect there, so there
  // must be at least as many triggers as effects.
  const std::vector<Trigger>& granted = xinfa.UnlockTriggers();
  std::vector<Trigger> triggers;
  triggers.reserve(effects.size());
  for (std::size_t i = 0; i < effects.size(); ++i) {
    if (IsXinfaEffectUnlocked(effects[i])) triggers.push_back(granted[i]);
  }
  return triggers;
}

}  // namespace kalvor
