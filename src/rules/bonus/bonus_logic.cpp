/*
 * Picks the collections a player may choose from and turns a single reward item into a bonus
 * object. Collections are found by tag and level, or through config rows whose conditions hold;
 * items inside them are drawn by weight and then built by the maker that kKinds lists for their
 * type word. What was already offered or taken is kept in GameRuntimeData, so the results depend
 * on the current run. A missing match ends in an empty list or null, while an unknown type word
 * throws.
 */
#include "rules/bonus/bonus_logic.hpp"

#include <algorithm>
#include <stdexcept>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "rules/bonus/bonus_kinds.hpp"
#include "rules/eligible_rows.hpp"

namespace kalvor::BonusLogic {
namespace {

using namespace BonusKinds;
using Collections = std::vector<const cfg::BonusCollection*>;

// Shared by HasGotBonus and MarkBonusGot: a collection "X" is noted under "LevelUpBonus_X". Both
// must build the key the same way, or picks are forgotten.
constexpr char kTakenPrefix[] = "LevelUpBonus_";

struct Kind {
  std::string_view word;
  BonusPtr (*make)(const Arguments&, const MapPlayerPtr&);
};

// Words are compared whole, so an entry that begins like a longer one does not catch it and the
// order of the rows is free. A new kind needs a maker in BonusKinds and a row here.
constexpr Kind kKinds[] = {
    {"金钱", MakeMoneyBonus},
    {"获得经验", MakeExpBonus},
    {"获得技能", MakeSkillBonus},
    {"获得技能_类型", MakeSkillTypeBonus<SkillSource::RunPool>},
    {"获得技能_类型_无视技能池", MakeSkillTypeBonus<SkillSource::WholeTable>},
    {"获得技能_稀有度", MakeSkillRareBonus<SkillSource::RunPool>},
    {"获得技能_稀有度_无视技能池", MakeSkillRareBonus<SkillSource::WholeTable>},
    {"获得天赋", MakeTalentBonus},
    {"获得卡牌", MakeCardBonus},
    {"获得卡牌_标签", MakeCardTagBonus},
    {"获得卡牌_稀有度", MakeCardRareBonus},
    {"获得词条", MakeTriggerBonus},
    {"属性提升", MakeAttributeBonus},
    {"多重属性变化", MakeMultiAttributeBonus},
    {"获得队友", MakeTeamMateBonus},
    {"扩展丹田", MakeExtendDantianBonus},
    {"替换心法", MakeReplaceXinfaBonus},
    {"执行指令", MakeCommandBonus},
};

Collections NothingQualifies() {
  LogUtils::LogError("没有找到符合条件的奖励");
  return {};
}

// With the expression "a|b#c|d", groups are "a|b" and "c|d": a text holding a, b and d passes, one
// holding a, c and d fails for want of b. Words are looked for inside the text, so a tag that is
// part of a longer one matches too. Groups after the second are ignored.
bool MatchesTags(std::string_view tagText, std::string_view expression) {
  const std::vector<std::string> groups = Split(expression, '#');
  const auto isTagged = [&](const std::string& word) { return Contains(tagText, word); };
  return std::ranges::all_of(Split(groups[0], '|'), isTagged) &&
         (groups.size() == 1 || std::ranges::any_of(Split(groups[1], '|'), isTagged));
}

void AddIfKnown(Collections& collections, const std::string& key) {
  if (const auto* collection = ConfigTables::Tables().TbBonusCollection.GetOrDefault(key)) {
    collections.push_back(collection);
  }
}

// "A#B" stands for A once B has been taken.
std::string ResolveSpecialKey(const std::string& entry) {
  // With B taken, "A#B" gives "A". Otherwise the whole entry comes back, and AddIfKnown drops it
  // unless a collection has exactly that key.
  const std::vector<std::string> parts = Split(entry, '#');
  return parts.size() > 1 && HasGotBonus(parts[1]) ? parts[0] : entry;
}

}  // namespace

Collections GetBonus(std::string_view tags, int bonusLevel) {
  std::vector<std::pair<const cfg::BonusCollection*, int>> weights;
  for (const cfg::BonusCollection& collection : ConfigTables::Tables().TbBonusCollection.DataList()) {
    const cfg::BonusSwitchType& when = collection.BonusSwitch;
    // Both level bounds are inclusive. The collection's own tags are the text and the caller's
    // tags are the expression, so the two arguments cannot be swapped.
    if (when.BonusLvMin <= bonusLevel && bonusLevel <= when.BonusLvMax && MatchesTags(when.BonusTag, tags)) {
      weights.emplace_back(&collection, collection.Weight);
    }
  }
  return weights.empty() ? NothingQualifies() : ToolsShared::GetRandomElementListInWeightDict(weights, 3);
}

Collections GetLevelUpBonus() {
  const auto rows = WhoseConditionsHold(ConfigTables::Tables().TbRoleLevelUpBonus.DataList());
  if (rows.empty()) return NothingQualifies();
  // The extra rows are only reported; the first in table order is used.
  if (rows.size() > 1) LogUtils::LogError("找到多个符合条件的奖励,理论上不应该出现");
  const cfg::RoleLevelUpBonus& row = *rows.front();

  std::vector<std::string>& offered = GameRuntimeData::Instance().LevelUpSelectBonus;
  // Must be read before the row is added to the list at the end, or the first offer would already
  // count as a repeat and lose its talents.
  const bool repeated = std::ranges::count(offered, row.Key) > 0;
  const auto isSpentTalent = [&](const std::string& entry) { return repeated && Contains(entry, "天赋"); };

  Collections collections;
  for (const std::string& entry : row.SpecialKeys) {
    if (!HasGotBonus(entry) && !isSpentTalent(entry)) AddIfKnown(collections, ResolveSpecialKey(entry));
  }
  // Unlike the special keys, these are not checked against earlier picks, so they can come up
  // again.
  for (const std::string& entry : row.BonusKeys) {
    if (!isSpentTalent(entry)) AddIfKnown(collections, entry);
  }
  if (!repeated) offered.push_back(row.Key);
  return collections;
}

Collections GetXunSettleBonus() {
  const auto rows = WhoseConditionsHold(ConfigTables::Tables().TbXunSettle.DataList());
  if (rows.empty()) return NothingQualifies();
  Collections collections;
  for (const cfg::XunSettle* row : rows) AddIfKnown(collections, row->BonusKey);
  return collections;
}

bool HasGotBonus(const std::string& bonusKey) {
  return GameRuntimeData::Instance().GetKeyValueInt(kTakenPrefix + bonusKey) != 0;
}

void MarkBonusGot(const std::string& bonusKey) {
  GameRuntimeData::Instance().SetKeyValue(kTakenPrefix + bonusKey, "1");
}

int GetBonusContainerWeight(const cfg::BonusContainer& container) {
  // Plain weights that are not numbers count as 0.
  if (!container.Weight.starts_with("ByLevel")) return TryParseInt(container.Weight).value_or(0);
  const std::vector<std::string> parts = Split(container.Weight, '#');
  const int heroLevel = GameRuntimeData::Instance().Zhujue()->Level;
  // "ByLevel#10#2#0#50" means base 10, 2 per hero level, and limits 0 and 50: level 5 gives 2 * 5
  // + 10 = 20, while level 30 gives 70 and is held at 50.
  const int weight = ToInt(ParseDouble(parts.at(2)) * heroLevel + ParseInt(parts.at(1)));
  const int min = ParseInt(parts.at(3));
  const int max = ParseInt(parts.at(4));
  // std::clamp is undefined when min exceeds max; this form still yields a value then.
  return weight < min ? min : std::min(weight, max);
}

std::vector<const cfg::BonusSelectItem*> DrawEntries(const std::vector<const cfg::BonusContainer*>& containers,
                                                     int count) {
  std::vector<std::pair<const cfg::BonusSelectItem*, int>> entries;
  for (const cfg::BonusContainer* container : containers) {
    // A container with Cnt 3 and weight 10 enters three times at 10 each. A Cnt of zero or less
    // keeps it out.
    for (int i = 0; i < container->Cnt; ++i)
      entries.emplace_back(&container->Bonus, GetBonusContainerWeight(*container));
  }
  return ToolsShared::GetRandomElementListInWeightDict(entries, count);
}

const cfg::BonusSelectItem* RandomOneBonus(const cfg::BonusCollection& collection) {
  const auto drawn = DrawEntries(AddressesOf(collection.Container), 1);
  return drawn.empty() ? nullptr : drawn.front();
}

BonusPtr ToBonusIns(const cfg::BonusSelectItem& item, const MapPlayerPtr& player) {
  const Kind* kind = std::ranges::find(kKinds, item.Type, &Kind::word);
  if (kind == std::end(kKinds)) throw std::runtime_error("未知的奖励类型:" + item.Type);
  return kind->make(item.Argvs, player);
}

Task<> AddBonusItemEffect(const MapPlayerPtr& player, const cfg::BonusSelectItem& item) {
  if (const BonusPtr bonus = ToBonusIns(item, player)) return bonus->Execute();
  // Clears the text of an earlier bonus, which would otherwise pass for the result of this one.
  player->LastGetBonus.clear();
  return {};
}

}  // namespace kalvor::BonusLogic
