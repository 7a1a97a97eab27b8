/*
 * Takes the loaded configuration tables apart record by record and passes the keys, commands,
 * conditions and triggers it meets to an ArgumentCheck, which collects problems and used names in
 * one ContentReport. Walk recurses through lists and records; at a record it first checks the
 * declared references, then calls the Follow overload for that type if there is one, and only then
 * descends. The place quoted with a problem is joined from record_ and path_, so both have to be
 * current before a check runs. A second pass checks keys that stand in code instead of in a table.
 */
#include "content/content_walk.hpp"

#include <algorithm>

#include "config/table_walk.hpp"
#include "engine/core/text.hpp"
#include "run/elite_talents.hpp"

namespace kalvor {
namespace {

using Args = ArgumentCheck::Args;

// Visits every record at any depth. Each `Follow` holds what the keys of one kind of record must lead to.
class ContentWalk {
 public:
  explicit ContentWalk(ContentReport& report) : report_(report), check_(tables_, report) {}

  // The place of a problem starts with the text built here, such as "kalvor_tbevent.json, record
  // 坏事". It has to be set before Walk, since the checks below read it through At. The path starts
  // empty because the table record itself is the root.
  void FollowTables() {
    cfg::ForEachTable(tables_, [&](std::string_view name, const auto& table) {
      for (const auto& record : table.DataList()) {
        record_ = Format("{0}.json, record {1}", cfg::Tables::FileNameOf(name), cfg::RecordKey::Of(record).ToString());
        Walk(record, "");
      }
    });
  }

  // The place is set once, so all problems found here read "named by the code" and only their text
  // tells the keys apart. A key added to game code has to be added here by hand to be checked.
  void FollowKeysOfTheCode() {
    check_.At("named by the code");
    const auto need = [&](const std::string& kind, std::string_view keys) {
      for (const std::string& key : Split(keys, ' ')) check_.Value(kind, key);
    };
    // Counts from 1 up to and including `last`: the stem 道路移动 with 21 asks for 道路移动1 to 道路移动21.
    const auto needNumbered = [&](const std::string& kind, std::string_view stem, int last) {
      for (int n = 1; n <= last; ++n) check_.Value(kind, Format("{0}{1}", stem, n));
    };
    needNumbered("event", "随机选择事件", 19);
    needNumbered("event", "道路移动", 21);
    needNumbered("event", "空地经过低奖励随机事件", 18);
    needNumbered("event", "空地停留随机奖励事件", 23);
    needNumbered("event", "奇遇点事件", 13);
    need("event", "随机选择剧情合集 兽窟经过野狼 兽窟经过猛虎 兽窟经过棕熊");
    need("battle", "走镖战斗 擂台比武 通用门派战斗 兽窟战斗1 兽窟战斗2 兽窟战斗3");
    needNumbered("bonus", "仙人洞府词条奖励", 4);
    need("bonus", "逍遥子接受扳指奖励");
    // Only spaces separate the entries, so "#技能|道具" reaches the check as one value with its own
    // marks intact.
    need("tags", "技能 道具 走镖 #技能|道具 #恶人任务");
    need("shop", "旬技能商店 旬属性商店 通用杂货铺 老友商店 天使商店 魔王商店 初级商店");
    need("location", "2 3 24 26 27 28 29");
    need("mapbuff", "客栈入股 酒楼入股");
    need("inherit", "难度选项1");
    need("xinfa", "基础心法");
    need("card", "地雷卡 人情世故 请神上身 老千 中建一局 大雁功 武侯真经上 武侯真经中 武侯真经下");
    need("mapcard", "回血卡 高级回血卡 究极回血卡 永久回血卡 战斗卡");
    need("buff", "回合内攻击强化 临时攻击弱化 攻击强化 防御强化 流血 乾坤挪移");
    // The two elite lists are joined in from their constants, so a talent added there is checked
    // without a change to this line.
    need("talent", "防御天赋 小狗跟随 凶狠 另一个我 " + Join(kEliteTalents, " ") + " " + Join(kRareEliteTalents, " "));
    need("firststar", "长拳 迅掌 扫堂腿 浪击 中平剑 浣花剑 镖师剑法 单刀斩法 剑廿叁 小狗跟随 小狗出击！");
    need("firststar", "武侯真经上 武侯真经中 武侯真经下 武侯真经");
    need("starred", "小狗跟随1#4 小狗跟随2#4 小狗出击！1#4 小狗出击！2#4");
    need("role", "机关人 小虾米 恶人");
    needNumbered("enemy", "恶人", 9);
    // These names have to resolve under both kinds, so a row present for one and absent for the
    // other is reported.
    for (const std::string kind : {"role", "enemy"}) {
      need(kind, "融合精英 血饮狂刀 墨子机关 高级墨子机关 陆青禾 美人BC 美人AC 美人AB 美人ABC 接头人 飞天大盗 流氓");
      for (const auto& key :
           Split("江湖刀客 黑风匪徒 武馆学徒 夜行贼 土匪 镖师 拳师 杀手 毒道人 金刚拳僧 沧溟道人", ' ')) {
        // Asks for the plain name and its stronger form together: 土匪 becomes "土匪 土匪精英", which
        // `need` splits into two keys.
        need(kind, key + " " + key + "精英");
      }
    }
  }

 private:
  // Lists add an index to the path and records add a field name, so the first command of an event
  // is reached as "commands[0]". A value that is neither a list nor a record ends the recursion.
  template <class T>
  void Walk(const T& value, const std::string& path) {
    if constexpr (cfg::kIsList<T>) {
      for (std::size_t i = 0; i < value.size(); ++i) Walk(value[i], Format("{0}[{1}]", path, i));
    } else if constexpr (cfg::ConfigRecord<T>) {
      // The nested calls of Walk overwrite path_, so everything that reports about this record has
      // to run before the descent into its fields. Done afterwards, its problems would be placed
      // at the last record visited inside it.
      path_ = path;
      cfg::ForEachReference(value, [&](cfg::FieldName field, const auto& key, const auto& reference) {
        At(field.JsonKey());
        FollowReference(key, reference);
      });
      // The overload is optional: a record type without one still has its references checked and
      // its fields walked.
      if constexpr (requires { Follow(value); }) Follow(value);
      // The conditions of an inner art are about the board, not those of the command language.
      if constexpr (!std::is_same_v<T, cfg::InternalSkillEffect>) {
        cfg::ForEachField(
            value, [&](cfg::FieldName field, const auto& member) { Walk(member, Below(path, field.JsonKey())); });
      }
    }
  }

  // The dot is put in only between two parts that both hold text: "" and "commands" give
  // "commands", "content[1]" and "" give "content[1]", "a[0]" and "b" give "a[0].b".
  static std::string Below(const std::string& path, const std::string& field) {
    return path.empty() || field.empty() ? path + field : path + "." + field;
  }
  // Returns the checker so that place and check form one expression. The place stays in force
  // until the next call, so a check made without a fresh At would be reported at the previous
  // field. With no field given, the place is the record at path_ itself.
  ArgumentCheck& At(const std::string& field = "") {
    check_.At(record_ + ", field " + Below(path_, field));
    return check_;
  }

  // An empty key means that nothing is referred to and passes; a key with text but a null
  // reference is a problem. Events and stories are noted as used even when the key dangles, which
  // matters to no one who only looks up names from the tables.
  template <class T>
  void FollowReference(const std::string& key, const T* reference) {
    check_.Require(key.empty() || reference, Format("no {0} {1}", T::kRecordName, key));
    if constexpr (std::is_same_v<T, cfg::Event>) report_.used["event"].insert(key);
    if constexpr (std::is_same_v<T, cfg::Story>) report_.used["story"].insert(key);
  }
  // Keys and references run in parallel, one reference for each key. A shorter reference list
  // makes at() throw instead of pairing a key with the wrong record.
  template <class T>
  void FollowReference(const cfg::TextList& keys, const std::vector<const T*>& references) {
    for (std::size_t i = 0; i < keys.size(); ++i) FollowReference(keys[i], references.at(i));
  }

  // ---- Commands, conditions and triggers

  void Follow(const Command& command) { At().Command(command.Type, command.Argvs); }
  void Follow(const Condition& condition) { At().Condition(condition.Type, condition.Argvs); }
  void Follow(const Trigger& trigger) { At().RoleTrigger(trigger.Key, trigger.Argvs()); }
  // A role that starts with '*' turns the line into a command: role "*触发剧情" with content "后来" is
  // checked as 触发剧情 with the single argument 后来. Other lines are plain speech and need no check.
  void Follow(const cfg::StoryLine& line) {
    if (line.Role.starts_with('*')) At().Command(line.Role.substr(1), Split(line.Content, ','));
  }
  // The key 角色词条 wraps a role trigger in the value, with '#' between name and arguments: "属性转换#臂力"
  // is checked as role trigger 属性转换 with the argument 臂力. `words` needs its own variable because
  // the span only points into it.
  void Follow(const SkillEffectTrigger& effect) {
    if (effect.Key != "角色词条") return At().SkillTrigger(effect.Key, effect.Argvs());
    const auto words = Split(effect.Value, '#');
    At().RoleTrigger(words[0], Args(words).subspan(1));
  }
  void FollowTriggers(const std::string& field, const std::vector<TriggerF>& triggers) {
    for (const TriggerF& trigger : triggers) At(field).RoleTrigger(trigger.Key, Split(trigger.Value, ','));
  }
  void Follow(const cfg::God& god) { FollowTriggers("triggers", god.Triggers); }

  void Follow(const cfg::SkillTrigger& kind) { At("desc").Placeholders(kind.Desc, kind.ParamLength); }
  // Besides the description, this tries the trigger with a sample argument list, one lowest value
  // per range, so ranges that don't match the signature in number or kind are found. A row with
  // the condition 永远为假 is left out of that trial.
  void Follow(const cfg::RoleTrigger& kind) {
    At("desc").Placeholders(kind.Desc, kind.ParamLength);
    if (std::ranges::count(kind.Randomcondition, "永远为假", &Condition::Type) > 0) return;
    cfg::TextList sample;
    for (const cfg::TriggerAttrRange& range : kind.RandomRange) sample.push_back(LowestOf(range));
    At("randomRange").RoleTrigger(kind.Key, sample);
  }
  // Empty for a range that cannot be drawn from.
  static std::string LowestOf(const cfg::TriggerAttrRange& range) {
    // Alternatives are parted by '|' and the first one serves. A bracketed range gives the text
    // between '[' and the first comma, so "[3,8]" gives "3"; one with a space or a sign, such as
    // "[-2,4]", gives the empty text.
    if (range.Type == "string") return Split(range.Range, '|')[0];
    const bool isBracketed = range.Range.starts_with('[') && range.Range.ends_with(']');
    if (!isBracketed || range.Range.find_first_of(" +-") != std::string::npos) return "";
    return Split(range.Range.substr(1), ',')[0];
  }

  // ---- Skills

  void Follow(const cfg::Skill& skill) {
    At("key").Require(!Contains(skill.Key, "_"), "shops cut a key at its \"_\"");
    At("targetType").Value("target", skill.TargetType);
    At("targetCnt").Require(skill.TargetCnt >= 1, "hits nobody");
    At("rare").Require(!skill.GetShowName().empty(), "is not from 1 to 5");
    const std::string& origin = skill.OriginSkill;
    At("originSkill").Require(skill.Key.starts_with(origin), "is not the line that the key belongs to");
    // A line is checked once, from its first star, for the rest of its upgrades: 长拳 asks for
    // "长拳#2|长拳1#3|长拳2#3", one form at star 2 and two at star 3.
    if (skill.Star == 1) At("key").Value("starred", Format("{0}#2|{0}1#3|{0}2#3", origin));
  }
  // Each quarter turn brings another edge into row 0, so testing that one row in four turns covers
  // all four edges. An exception from the shape becomes a problem at this place, and the walk goes
  // on to the next record.
  void Follow(const BlockShape& shape) {
    try {
      for (int turn = 0; turn < 4; ++turn) {
        const BlockShape turned = shape.Rotate(turn);
        At().Require(std::ranges::max(turned.Shape()[0]) > 0, "has an empty edge");
      }
    } catch (const std::exception& error) {
      At().Require(false, error.what());
    }
  }
  void Follow(const cfg::SkillBag& bag) {
    for (const std::string& key : bag.Skills) At("skills").Value("firststar", key);
    if (!bag.SpecificRole.empty()) At("specificRole").Value("role", bag.SpecificRole);
  }
  // The arguments are turned into one text and passed as a single argument. The conditions are
  // checked here against the board's own signatures, since Walk doesn't descend into this type.
  void Follow(const cfg::InternalSkillEffect& effect) {
    At("type").RoleTrigger(effect.Type, cfg::TextList{ToText(effect.Argvs)});
    for (const Condition& condition : effect.Conditions) {
      At("conditions").Call("board condition", BoardConditionSignatures(), condition.Type, condition.Argvs);
    }
  }

  // ---- Roles

  void Follow(const cfg::Role& role) {
    if (!role.InitXinfa.empty()) At("initXinfa").Value("xinfa", role.InitXinfa);
    report_.used["talent"].insert(role.InitTalents.begin(), role.InitTalents.end());
    if (role.RoleType != RoleType::Enemy) return;
    At("roleType").Value("role", role.Key + "精英");
    At("roleType").Value("enemy", role.Key + "精英");
  }
  void Follow(const cfg::SelectRole& hero) { At("key").Value("role", hero.Key); }
  void Follow(const cfg::Teammate& mate) { At("key").Value("role", mate.Key); }
  void Follow(const cfg::TeammateEquippedSkills& skill) {
    At().Value("starred", Format("{0}#{1}", skill.SkillKey, skill.SkillStar));
  }
  void Follow(const cfg::TeammateSkillGrowTemplate& step) {
    At().Call("growth step", GrowthSignatures(), step.GrowType, Split(step.GrowArgvs, '#'));
  }
  // The enemy needs at least one line that holds under no condition, or there could be a meeting
  // with nothing to say; a missing dialog row fails the same way.
  void Follow(const cfg::MapEnemy& enemy) {
    const cfg::RoleDialogs* talk = tables_.TBRoleDialogs.GetOrDefault(enemy.Key);
    const auto isAlwaysSaid = [](const cfg::DialogConfig& line) { return line.Condition.empty(); };
    At("key").Require(talk && std::ranges::any_of(talk->Dialogs, isAlwaysSaid), "has no line without a condition");
    // The checks below concern fights only, and the last one reads through Roledata_Ref, which
    // must not be null there.
    if (!enemy.NeedBattle || !enemy.Roledata_Ref) return;
    At("roledata").Require(tables_.TbTeammate.GetOrDefault(enemy.Roledata) || enemy.Key == "陆青禾", "has no skills");
    // A boss is known by what losing to it does, GAMEOVER, and not by a flag of its own. Its role
    // has to be an EliteEnemy.
    const bool isBoss = enemy.MapNpcBattleType.LosePlayerInfluence == "GAMEOVER";
    At("roledata").Require(!isBoss || enemy.Roledata_Ref->RoleType == RoleType::EliteEnemy, "a card can execute it");
  }
  void Follow(const cfg::MapEnemyMoveLogic& move) {
    for (const std::string& steps : {move.MoveMin, move.MoveMax}) At().Value("steps", steps);
  }
  void Follow(const cfg::MapEnemyLvUpFunction& rule) {
    static const Signatures rules = {
        {"WithMoveRound", "int text real"}, {"WithStep", "int text int"}, {"WithPlayer", "int"}};
    At().Call("level rule", rules, rule.LvUpLogic, Split(rule.LvUpArgvs, '#'));
  }
  void Follow(const cfg::MapNpcBattleType& battle) {
    if (!battle.BonusTag.empty()) At("bonusTag").Value("tags", battle.BonusTag);
  }
  void Follow(const cfg::BattleSet& set) {
    static const Signatures sets = {{"增加角色", "teammate * teammate"}, {"替换角色", "role teammate"}};
    At().Call("battle set", sets, set.SetType, Split(set.SetValue, '#'));
  }
  void Follow(const cfg::BattleEnemySet& enemy) {
    At("enemyKey").Value("role", enemy.EnemyKey);
    At("internalSkill").Value("xinfa", enemy.InternalSkill);
    for (const std::string& skill : enemy.SkillList) At("skillList").Value("starred", skill);
    FollowTriggers("triggerList", enemy.TriggerList);
  }

  // ---- Rewards

  void Follow(const cfg::BonusSelectItem& item) { At().Call("bonus kind", BonusSignatures(), item.Type, item.Argvs); }
  void Follow(const cfg::BonusContainer& entry) { FollowWeight(entry.Weight, "ByLevel", "int real int int"); }
  // The type is a mode, optionally followed by ':' and a number of cards. Without a number the
  // last word is the mode itself, which doesn't parse, so one card is assumed. 获取所有 shows the
  // whole container, so six entries there are a problem.
  void Follow(const cfg::BonusCollection& offer) {
    const auto words = Split(offer.BonusType, ':');
    At("bonusType").Value("mode", words[0]);
    const int shown = words[0] == "获取所有" ? std::ssize(offer.Container) : TryParseInt(words.back()).value_or(1);
    At("container").Require(shown <= 5, "the window has five cards");
  }
  // For skill goods the first argument selects the signature and is still passed along with the
  // others. Other goods, and skill goods without arguments, are looked up by their type.
  void Follow(const cfg::Goods& goods) {
    const bool isSkill = goods.GoodsType == "skill" && !goods.Argvs.empty();
    At().Call("goods kind", GoodsSignatures(), isSkill ? goods.Argvs[0] : goods.GoodsType, goods.Argvs);
    FollowWeight(goods.Weight, "SkillRare", "int int ? real");
  }
  // A plain integer needs no check. Otherwise the text is a formula and its arguments, as in
  // "ByLevel#1#0.5#2#3", and the one-entry signature list makes another formula name a problem.
  void FollowWeight(const std::string& weight, const std::string& formula, const std::string& signature) {
    const auto words = Split(weight, '#');
    if (!TryParseInt(weight)) At("weight").Call("weight", {{formula, signature}}, words[0], Args(words).subspan(1));
  }
  void Follow(const cfg::RoleLevelUpBonus& row) {
    for (const std::string& key : row.BonusKeys) At("bonusKeys").Value("bonus", key);
    // One entry can hold several keys joined by '#', so each part is checked by itself.
    for (const std::string& entry : row.SpecialKeys) {
      for (const std::string& key : Split(entry, '#')) At("specialKeys").Value("bonus", key);
    }
  }
  void Follow(const cfg::XunSettle& row) { At("bonusKey").Value("bonus", row.BonusKey); }
  void Follow(const cfg::Achievement& achievement) {
    At("type").Require(achievement.Type == AchievementType::Xun, "is never granted");
  }

  // Members are initialised in this order, and check_ is built from tables_, so tables_ has to
  // stay above it.
  const cfg::Tables& tables_ = ConfigTables::Tables();
  ContentReport& report_;
  ArgumentCheck check_;
  std::string record_;
  // Path of the record being checked, relative to record_; Walk sets it and At reads it.
  std::string path_;
};

}  // namespace

// The tables are fetched anew on each call, so a caller who wants changed tables followed has to
// install them first.
ContentReport FollowEveryKey() {
  ContentReport report;
  ContentWalk walk(report);
  walk.FollowTables();
  walk.FollowKeysOfTheCode();
  return report;
}

}  // namespace kalvor
