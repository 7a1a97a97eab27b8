/*
 * Sets up small battles for tests from short texts, one kit for each fighter. A kit is read twice:
 * AddRecords turns it into table records, and after these are installed MakeFighter builds the
 * fighter who uses them. A test then either casts single skills or begins the battle and fights it
 * out, while TranscribingUI logs what the battle shows. Measure takes a snapshot of all fighters,
 * and Changes tells what differs from the snapshot before.
 */
#include "battle/arena.hpp"

#include "support/small_run.hpp"

namespace kalvor {
namespace {

struct Word {
  char mark;  // A blank for an effect of the first skill.
  std::string name;
  std::string value;
};

// A kit is a list of words parted by blanks, each with an optional mark, a name and an optional
// value after a colon. "%hp:30" gives the mark %, the name hp and the value 30; "!名" gives the
// mark ! and an empty value. Neither a name nor a value can hold a blank or a colon.
std::vector<Word> WordsOf(const std::string& kit) {
  std::vector<Word> words;
  for (const std::string& text : Split(kit, ' ')) {
    if (text.empty()) continue;
    const bool isMarked = Contains("+@!*%", text.substr(0, 1));
    // isMarked counts as 0 or 1 here, so the mark is cut off if there is one.
    const auto parts = Split(text.substr(isMarked), ':');
    words.push_back({isMarked ? text[0] : ' ', parts[0], parts.size() > 1 ? parts[1] : ""});
  }
  return words;
}

// The first fighter of a side has no number: 我, 我1, 我2 against 敌, 敌1, 敌2.
std::string NameOf(bool isPlayer, int index) { return (isPlayer ? "我" : "敌") + (index > 0 ? ToText(index) : ""); }

void AddCommonRecords(TestTables& tables) {
  using enum BattleExecuteTime;
  using enum BuffFadeWay;
  tables.Xinfa("基础心法").Shape.Content = "1,1\n1,1\n1,1";
  tables.Add(cfg::Buff{.Key = "中毒", .Type = BuffType::DEBUFF, .ExecuteTiming = {RoundStart}, .FadeWay = Minus});
  tables.Add(cfg::Buff{.Key = "燃烧", .Type = BuffType::DEBUFF, .ExecuteTiming = {RoundStart}, .FadeWay = Half});
  tables.Add(cfg::Buff{.Key = "流血", .Type = BuffType::DEBUFF, .ExecuteTiming = {RoundStart}, .FadeWay = Remove});
  tables.Add(cfg::Buff{.Key = "归元", .ExecuteTiming = {RoundEnd}, .FadeWay = Eternity});
  tables.Add(cfg::Buff{.Key = "晕厥", .ExecuteTiming = {RoundStart}});
  tables.Add(cfg::Buff{.Key = "出招即散", .ExecuteTiming = {UseSkill}});
  tables.Add(cfg::Buff{.Key = "命中即散", .ExecuteTiming = {Attack}});
  for (const char* key : {"印", "乾坤挪移", "攻击强化", "回合内攻击强化", "临时攻击弱化", "防御强化"}) tables.Buff(key);
  tables.Skill("小狗跟随").Type = SkillType::Passive;
  tables.Skill("小狗出击！").EffectTrigger = {{"伤害", "7"}};
}

// Handles the part of a kit that belongs in the tables. Plain words become effects of the first
// skill and + words effects of its neighbour; ! and * words create the talents and buffs that
// MakeFighter hands out by the same keys.
void AddRecords(TestTables& tables, const std::string& name, bool isPlayer, const std::string& kit) {
  cfg::Role& role = tables.Role(name);
  role.BaseHp = isPlayer ? 100 : 1000;
  role.BaseGengu = isPlayer ? 20 : 0;
  if (isPlayer) std::tie(role.BaseBili, role.BaseWuxing, role.BaseFuyuan) = std::tuple(20, 30, 40);

  // This reference is used after the next record is added, so Add must return references that
  // outlast further additions.
  cfg::Skill& skill = tables.Add(cfg::Skill{.Key = name + "招", .Name = "招", .Shape = BlockShape("金,金")});
  cfg::Skill& next = tables.Add(cfg::Skill{.Key = name + "邻", .Name = "邻", .Shape = BlockShape("火,火")});
  // Holds unless the kit has a %hit word, which is read further down.
  skill.BaseMingzhong = -1;
  next.Type = SkillType::DaoJian;
  for (const auto& [mark, key, value] : WordsOf(kit)) {
    if (mark == ' ') skill.EffectTrigger.emplace_back(key, value);
    if (mark == '+') next.EffectTrigger.emplace_back(key, value);
    if (mark == '!') tables.Talent(key);
    if (mark == '*') tables.Buff(key);
    // Lets just the % words through, so that an effect or buff named like a setting does not
    // change the skill. A setting that is not listed here is passed over; hp is left for
    // MakeFighter.
    if (mark != '%') continue;
    if (key == "target") skill.TargetType = value;
    if (key == "count") skill.TargetCnt = ParseInt(value);
    if (key == "cost") skill.CostMp = ParseInt(value);
    if (key == "hit") skill.BaseMingzhong = ParseInt(value);
    if (key == "crit") skill.BaseCritical = ParseInt(value);
  }
}

BattleRolePtr MakeFighter(const std::string& name, bool isPlayer, const std::string& kit) {
  const MapPlayerPtr role = MapPlayer::Create(name, "基础心法", MapPlayer::Type::Other, 1);
  if (isPlayer) role->Level = 3;
  // The two names must match the keys that AddRecords gave to the skills.
  SmallRun::Equip(*role, name + "招");
  SmallRun::Equip(*role, name + "邻");
  // Triggers and talents go onto the role before the BattleRole is made from it. Buffs and current
  // health belong to the fighter, so they need a second pass once he exists.
  for (const auto& [mark, key, value] : WordsOf(kit)) {
    if (mark == '@') role->AddTriggerMap({key, value});
    if (mark == '!') role->AddTalent(key);
  }
  const auto fighter = std::make_shared<BattleRole>(role, isPlayer);
  for (const auto& [mark, key, value] : WordsOf(kit)) {
    if (mark == '*') fighter->Buffs.push_back(std::make_shared<BuffInstance>(key, ParseInt(value)));
    // Sets the current health alone; the maximum stays as it was built, so a kit can start a
    // fighter wounded.
    if (mark == '%' && key == "hp") fighter->CurHp = ParseInt(value);
  }
  return fighter;
}

}  // namespace

int TranscribingUI::Count(std::string_view part) const {
  // Counts lines, not occurrences: a line that holds the part twice counts once.
  return static_cast<int>(std::ranges::count_if(log, [&](const std::string& line) { return Contains(line, part); }));
}

Task<> TranscribingUI::Note(std::string_view call, const BattleRolePtr& role, const std::string& details) {
  // Without a loop the check is skipped. The arena sets the loop in its constructor, so each call
  // noted during its battles is checked.
  if (loop && loop->SlotOf(*role) == kNoSlot) ADD_FAILURE() << call << " names a fighter without a slot";
  log.push_back(Format("<{0} {1}{2}{3}>", call, role->PlayerName(), details.empty() ? "" : " ", details));
  // There is no co_await or co_return in here, so this is a plain function: the line is in the log
  // as soon as Note is called, even if nobody awaits the task.
  return {};
}

Arena::Arena(const Kits& playerKits, const Kits& enemyKits) {
  const auto forEachKit = [&](auto visit) {
    for (int i = 0; i < CountOf(playerKits); ++i) visit(NameOf(true, i), true, playerKits[i]);
    for (int i = 0; i < CountOf(enemyKits); ++i) visit(NameOf(false, i), false, enemyKits[i]);
  };
  AddCommonRecords(tables);
  // All records must be in before Install, and Install must come before the first fighter, who is
  // built from the installed tables. That is why the kits are gone through twice.
  forEachKit([&](const auto&... fighter) { AddRecords(tables, fighter...); });
  tables.Install();
  forEachKit([&](const std::string& name, bool isPlayer, const std::string& kit) {
    (isPlayer ? players : enemys).push_back(MakeFighter(name, isPlayer, kit));
  });
  ui.loop = &manager;
  // Comes last, so that the first call of Changes has the finished fighters to compare with.
  measured_ = Measure();
}

Arena& Arena::Begin() {
  // A second call changes nothing, so a test may begin the battle itself and still call Fight.
  if (battle_) return *this;
  manager.InitBattle(players, enemys, ui);
  battle_ = tasks_.Run([&] { return manager.MainLoop(); });
  return *this;
}

void Arena::Cast(BattleRole& role) {
  // Going back to the start of the queue and clearing the count make repeated casts begin alike.
  role.ResetSkillQueue();
  role.CurrentSkill()->MultipleCastCnt = 0;
  Finish(Logic().UseSkill(role));
}

// Begins the battle if the test has not. The task is handed over by move, so an arena is good for
// one Fight.
BattleResultInfo Arena::Fight() { return Finish(std::move(*Begin().battle_)); }

OrderedMap<std::string, int> Arena::Measure() const {
  OrderedMap<std::string, int> values;
  for (const BattleTeam* team : {&players, &enemys}) {
    for (const BattleRolePtr& role : *team) {
      const auto set = [&](const std::string& what, int value) { values.Set(role->PlayerName() + what, value); };
      set("生命", role->CurHp);
      set("内力", role->CurMp);
      set("护盾", role->Hudun);
      set("生命上限", role->MaxHp);
      for (const RoleProperty property : kAttributes) {
        set(MapPlayer::GetAttrString(property), role->CurrentAttributes[property]);
        set("本回合" + MapPlayer::GetAttrString(property), role->CurrentAttributesSingleRound[property]);
      }
      set("回血", role->GetHpRecover());
      set("回内", role->GetMpRecover());
      // Goes through all buffs in the tables, not just those that the fighter has. The keys are
      // thus the same in each snapshot, and Changes finds a buff's old value even if it is new to
      // the fighter.
      for (const cfg::Buff& buff : ConfigTables::Tables().TbBuff.DataList())
        set(buff.Key, role->GetBuffLevel(buff.Key));
    }
  }
  return values;
}

std::string Arena::Changes() {
  // Stores the new snapshot and returns the old one in one step, so each call reports what
  // happened since the call before, or since the arena was built.
  const auto before = std::exchange(measured_, Measure());
  std::vector<std::string> changes;
  for (const auto& [what, value] : measured_) {
    const int change = value - before.At(what);
    // A negative number brings its own sign, but a plus has to be added: 生命 going from 50 to 43
    // reads 生命-7 after the fighter's name, and from 43 to 50 生命+7.
    if (change != 0) changes.push_back(Format("{0}{1}{2}", what, change > 0 ? "+" : "", change));
  }
  return Join(changes, " ");
}

}  // namespace kalvor
