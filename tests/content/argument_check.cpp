/*
 * Checks the names and arguments that game content uses against small signatures, which are lists
 * of argument kinds parted by blanks. Command, Condition and the trigger methods look up the
 * signature of a name, Arguments pairs values with kinds, and Argument passes each pair to the
 * helper that knows the kind. Compound kinds call back into the same methods, so nested commands,
 * skills and rewards are checked in depth. Findings gather in report_, with problems under the
 * current place_ and the keys met listed by kind, so one pass can go on after a problem.
 */
#include "content/argument_check.hpp"

#include <algorithm>

#include "data/game_board.hpp"
#include "engine/core/text.hpp"
#include "interpreter/command_manager.hpp"
#include "interpreter/condition_manager.hpp"

namespace kalvor {
namespace {

// Rewards are asked for at levels that luck and lost fights can push this far.
constexpr int kLowestBonusLevel = -50;
// Both ends count, which makes 351 levels from -50 to 300.
constexpr int kHighestBonusLevel = 300;

// An unlisted name gets the empty signature, which Arguments reads as taking nothing. A registered
// command without a signature is therefore reported as soon as it is given an argument.
std::string_view SignatureOf(const Signatures& signatures, const std::string& name) {
  const auto found = signatures.find(name);
  return found == signatures.end() ? std::string_view() : found->second;
}

// A request such as "A|B#C|D" wants an offer tagged with both A and B and with at least one of C
// and D. Without a # the first group alone decides.
bool Answers(const cfg::BonusSwitchType& offer, const std::string& request) {
  const auto groups = Split(request, '#');
  const auto isTagged = [&](const std::string& word) { return Contains(offer.BonusTag, word); };
  return std::ranges::all_of(Split(groups[0], '|'), isTagged) &&
         (groups.size() < 2 || std::ranges::any_of(Split(groups[1], '|'), isTagged));
}

}  // namespace

void ArgumentCheck::Require(bool holds, const std::string& problem) {
  // Notes the problem and returns, so callers go on and must guard for themselves whatever relies
  // on the condition.
  if (!holds) report_.problems.push_back(place_ + ": " + problem);
}

void ArgumentCheck::Key(const std::string& kind, const std::string& key, bool exists) {
  // Noted before the check, so a key counts as used even when it does not exist.
  report_.used[kind].insert(key);
  Require(exists, Format("no {0} {1}", kind, key));
}

void ArgumentCheck::Command(const std::string& name, Args args) {
  const bool exists = CommandManager::Instance().IsRegistered(name);
  Key("command", name, exists);
  // A story line cannot have fewer arguments than one empty one.
  if (args.size() == 1 && args[0].empty()) args = {};
  // An unknown name is already reported, and judging its arguments against an empty signature
  // would add a second, misleading problem.
  if (exists) Arguments(name, SignatureOf(CommandSignatures(), name), args);
}

// Unlike Command, this keeps a single empty argument, which then has to fit the signature.
void ArgumentCheck::Condition(const std::string& name, Args args) {
  const bool exists = ConditionManager::Instance().IsRegistered(name);
  Key("condition", name, exists);
  if (exists) Arguments(name, SignatureOf(ConditionSignatures(), name), args);
}

void ArgumentCheck::RoleTrigger(const std::string& name, Args args) {
  Call("role trigger", RoleTriggerSignatures(), name, args);
  const cfg::RoleTrigger* record = tables_.TbRoleTrigger.GetOrDefault(name);
  // The record may describe fewer arguments than are given but not more, as its text would then
  // have a gap. A missing record fails in the same way, and the order of the test keeps a null
  // from being read.
  Require(record && record->ParamLength <= std::ssize(args), "no description fits " + name);
}

void ArgumentCheck::SkillTrigger(const std::string& name, Args args) {
  Call("skill trigger", SkillTriggerSignatures(), name, args);
  const cfg::SkillTrigger* record = tables_.TbSkillTrigger.GetOrDefault(name);
  Require(record && record->ParamLength <= std::ssize(args), "no description fits " + name);
}

// For names whose signature table is itself the list of what exists, where commands and conditions
// ask their managers.
void ArgumentCheck::Call(const std::string& what, const Signatures& signatures, const std::string& name, Args args) {
  Key(what, name, signatures.contains(name));
  if (signatures.contains(name)) Arguments(name, signatures.at(name), args);
}

void ArgumentCheck::Placeholders(const std::string& text, std::size_t count) {
  try {
    // A trial run with empty strings: the result is thrown away, and a FormatError shows that the
    // text asks for more than `count` arguments.
    FormatList(text, std::vector<std::string>(count));
  } catch (const FormatError&) {
    Require(false, Format("{0} arguments cannot fill {1}", count, text));
  }
}

// Kinds before a mark are required. Those after "?" may be left out from the end, and those after
// "*" repeat as a group. With "role * int text", one role may be followed by any number of int and
// text pairs, so five arguments fit and four do not.
void ArgumentCheck::Arguments(const std::string& name, std::string_view signature, Args args) {
  std::vector<std::string> kinds = Split(signature, ' ');
  // Splitting an empty signature leaves an empty piece, which would count as a required kind.
  std::erase(kinds, "");
  const auto mark = std::ranges::find_if(kinds, [](const std::string& kind) { return kind == "?" || kind == "*"; });
  // The place of the mark equals the number of kinds before it; without a mark, all are required.
  // This and `repeats` must be read before the erase below, which makes the iterator invalid.
  const auto required = static_cast<std::size_t>(mark - kinds.begin());
  const bool repeats = mark != kinds.end() && *mark == "*";
  if (mark != kinds.end()) kinds.erase(mark);

  // The group is a divisor further down, so a "*" needs at least one kind behind it.
  const std::size_t group = kinds.size() - required;
  // The sizes are unsigned, so the first test has to come before the subtraction.
  if (args.size() < required || (repeats ? (args.size() - required) % group != 0 : args.size() > kinds.size())) {
    return Require(false, Format("{0} takes ({1}), not ({2})", name, signature, Join(args, ", ")));
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    // With one required kind and a group of two, argument 3 gets kind 1 + (3 - 1) % 2 = 1, the
    // first of the group. The arguments behind it go along for kinds that need to look ahead, and
    // are still checked in their own turn.
    Argument(kinds[i < required ? i : required + (i - required) % group], args[i], args.subspan(i + 1));
  }
}

void ArgumentCheck::Argument(const std::string& kind, const std::string& value, Args rest) {
  // The || stops at the first helper that owns the kind, so a value is judged once.
  if (kind == "text" || IsWord(kind, value) || IsKey(kind, value) || IsCompound(kind, value, rest)) return;
  // A kind nobody owns is a mistake in a signature and not in the content, so it stops the check
  // instead of joining the report.
  throw std::logic_error("No kind of argument is called " + kind);
}

// Each of these three says whether the kind is one of its own, whatever it found wrong with the value.

bool ArgumentCheck::IsWord(const std::string& kind, const std::string& value) {
  static const std::map<std::string, std::string> words = {
      {"op", "> >= < <= ="},
      {"attribute", "臂力 身法 根骨 悟性 福缘 最高属性 全属性"},
      {"type", "拳脚 刀剑 枪棍 奇门 特殊 被动 武器 护具 饰品"},
      {"kind", "所有 拳脚 刀剑 枪棍 奇门 非拳脚 非刀剑 非枪棍 非奇门"},
      {"element", "金 木 水 火 土 无"},
      {"cell", "金 木 水 火 土 无 有 非金 非木 非水 非火 非土"},
      {"measure", "损失生命值 护盾值 当前内力值"},
      {"placement", "rand player coordinates player_distance"},
      {"gain", "金钱 经验"},
      {"target", "enemy enemyRandom self selfTeam selfEnhance"},
      {"mode", "获取所有 获取数量 三选一 五选一 单选 天赋去重三选一"},
      {"curve", "公式@等级乘数加基础 公式@等级指数加基础 公式@等级幂加基础"},
  };
  const bool isInt = TryParseInt(value).has_value();
  // Built anew on each call, because the answers depend on the value. A level, an amount or a step
  // count may also be one special word in place of a number.
  const std::map<std::string, bool> numbers = {{"int", isInt},
                                               {"real", TryParseDouble(value).has_value()},
                                               {"bool", TryParseBool(value).has_value()},
                                               {"level", isInt || value == "player_level"},
                                               {"amount", isInt || value == "ByLevel"},
                                               {"steps", isInt || value == "身法"}};
  // Has to come before the report, so that kinds of the other two helpers pass through without a
  // problem noted.
  if (!words.contains(kind) && !numbers.contains(kind)) return false;
  const bool fits = words.contains(kind) ? std::ranges::count(Split(words.at(kind), ' '), value) > 0 : numbers.at(kind);
  Require(fits, Format("\"{0}\" is no {1}", value, kind));
  return true;
}

bool ArgumentCheck::IsKey(const std::string& kind, const std::string& value) {
  // Answers whether the kind matches, not whether the key exists. A missing key is reported by Key
  // and still ends the chain below.
  const auto in = [&](std::string_view tableKind, const auto& table) {
    if (kind == tableKind) Key(kind, value, table.GetOrDefault(value) != nullptr);
    return kind == tableKind;
  };
  const cfg::Tables& t = tables_;
  return in("event", t.TbEvent) || in("story", t.TbStory) || in("eventset", t.TbEventSet) || in("role", t.TbRole) ||
         in("teammate", t.TbTeammate) || in("enemy", t.TbMapEnemy) || in("talent", t.TbTalent) ||
         in("buff", t.TbBuff) || in("xinfa", t.TbXinfa) || in("god", t.TbGods) || in("card", t.TbCard) ||
         in("mapcard", t.TbMapCrad) || in("bag", t.TbSkillBag) || in("achievement", t.TbAchievement) ||
         in("shop", t.TbShop) || in("battle", t.TbBattle) || in("bonus", t.TbBonusCollection) ||
         in("triggername", t.TbRoleTrigger) || in("mapbuff", t.TbMapBuff) || in("inherit", t.TbInheritItem);
}

// "skills" and "x" read rest[0], so a signature has to put another argument behind them: the star
// for one and the y for the other.
bool ArgumentCheck::IsCompound(const std::string& kind, const std::string& value, Args rest) {
  if (kind == "skills") {
    for (const std::string& key : Split(value, '|')) Skill(key, rest[0]);
  } else if (kind == "firststar") {
    Skill(value, "1");
  } else if (kind == "starred") {
    // "直拳#2|A#1" is cut at | first, then each piece runs through Arguments as a key and a star.
    // There the key finds its star as the next argument.
    for (const std::string& skill : Split(value, '|')) Arguments(skill, "skills int", Split(skill, '#'));
  } else if (kind == "enemies") {
    for (const std::string& key : Split(value, '|')) Value("enemy", key);
  } else if (kind == "trigger") {
    // A trigger's arguments may be parted by # as well as by commas, so "5#1" counts as the two
    // arguments 5 and 1.
    RoleTrigger(value, Split(ReplaceAll(Join(rest, ","), "#", ","), ','));
  } else if (kind == "command") {
    Command(value, rest);
  } else if (kind == "formula") {
    // A value without this prefix passes as it is. Otherwise the first piece, prefix included,
    // must be a known curve, followed by three real numbers.
    if (value.starts_with("公式@")) Arguments(value, "curve real real real", Split(value, '|'));
  } else if (kind == "report") {
    // {player} is no numbered placeholder, so it is taken out before the rest is tried.
    Placeholders(ReplaceAll(value, "{player}", ""), rest.size());
  } else if (kind == "reward") {
    Reward(value);
  } else if (kind == "job") {
    Arguments(value, "attribute gain", Split(value, '#'));
  } else if (kind == "tags") {
    BonusTags(value);
  } else if (kind == "x") {
    RoadCell(value, rest[0]);
  } else if (kind == "location") {
    // Locations go by number. A text that is no number is looked up as -1.
    Key(kind, value, tables_.TbLocation.GetOrDefault(TryParseInt(value).value_or(-1)) != nullptr);
  } else if (kind == "stem") {
    // One word stands for four events, numbered 1 to 4 behind 经过.
    for (int n = 1; n <= 4; ++n) Value("event", Format("{0}经过{1}", value, n));
  } else if (kind == "sect") {
    // One name promises an event, a shop and a battle, and a missing one is reported separately.
    Value("event", value + "经过");
    Value("shop", value + "门派商店");
    Value("battle", value + "门派战斗");
  } else {
    return false;
  }
  return true;
}

void ArgumentCheck::Skill(const std::string& key, const std::string& star) {
  // Key and star form one name, such as 直拳#2, so each star of a skill counts as used by itself. A
  // star that is no number is looked up as 0.
  Key("skill", key + "#" + star, tables_.TbSkills.Get(key, TryParseInt(star).value_or(0)) != nullptr);
}

void ArgumentCheck::Reward(const std::string& reward) {
  static const Signatures kinds = {
      {"金钱", "real real"}, {"经验", "real real"}, {"属性", "attribute int"}, {"奖励", "tags real real"}};
  const auto fields = Split(reward, '|');
  // The first field names the reward and the rest are its arguments: "属性|臂力|2" checks 臂力 as an
  // attribute and 2 as an int.
  Call("reward", kinds, fields[0], Args(fields).subspan(1));
}

void ArgumentCheck::BonusTags(const std::string& request) {
  // The set of used requests also serves as memory. A repeated request ends here, so a gap in its
  // levels is reported for the first place that asks.
  if (!report_.used["tags"].insert(request).second) return;
  std::set<int> levels;
  for (const cfg::BonusCollection& collection : tables_.TbBonusCollection.DataList()) {
    const cfg::BonusSwitchType& offer = collection.BonusSwitch;
    // A collection with a weight below 1 is passed over: it covers no level and is not noted as
    // used here.
    if (collection.Weight < 1 || !Answers(offer, request)) continue;
    report_.used["bonus"].insert(collection.Key);
    // Cutting the range to the levels asked for keeps the loop short even for a huge maximum, and
    // a range wholly outside adds nothing.
    const int last = std::min(offer.BonusLvMax, kHighestBonusLevel);
    for (int level = std::max(offer.BonusLvMin, kLowestBonusLevel); level <= last; ++level) levels.insert(level);
  }
  // The set merges overlapping offers, so its size is the number of levels covered. It must exceed
  // 350, which means all 351; offers from 0 to 300 alone give 301 and fail.
  Require(std::ssize(levels) > kHighestBonusLevel - kLowestBonusLevel, "some level has no bonus for " + request);
}

void ArgumentCheck::RoadCell(const std::string& x, const std::string& y) {
  bool isOnRoad = false;
  for (const auto& column : GameBoard::Load().Tiles()) {
    // Compared as text, so "01" does not match a 1. Locked tiles are not part of the road, and y
    // is matched against reverseY.
    for (const Tile& tile : column) isOnRoad |= !tile.IsLocked() && ToText(tile.X) == x && ToText(tile.reverseY) == y;
  }
  Require(isOnRoad, Format("({0}, {1}) is not on the road", x, y));
}

}  // namespace kalvor
