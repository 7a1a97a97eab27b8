/*
 * Builds the lookup tables that tell which argument kinds each named command, condition, bonus,
 * goods, growth effect and trigger takes. The hand-written lists go through one helper that
 * spreads a shared signature over its names. The battle triggers are instead read from the tables
 * of a document and turned into the same notation. Each public function builds its map on the
 * first call and returns a reference to that same map from then on.
 */
#include "content/signatures.hpp"

#include "engine/core/text.hpp"
#include "support/doc_tables.hpp"

namespace kalvor {
namespace {

// Each row gives the blank-separated names that share a signature.
Signatures Expand(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
  Signatures signatures;
  for (const auto& [names, signature] : rows) {
    // Assignment lets a later row win when a name is listed twice. A row of "金 木" with "int"
    // yields two entries that both map to "int".
    for (const std::string& name : Split(names, ' ')) signatures[name] = signature;
  }
  return signatures;
}

// Adds an entry for each row under the heading, with the argument words turned into kinds. It
// writes into the caller's map, so several headings can be gathered in one, and an entry of the
// same name is replaced.
void AddBattleEffects(Signatures& signatures, const std::string& heading) {
  // Both statics are set up once and shared by all headings, so the document is read a single
  // time.
  static const DocTables page = ReadDocTables("battle-effects.md");
  // The document's words stand on the left and the kinds on the right. A word missing here is no
  // error but becomes "real" below, so a new word that is not a number has to be added or its
  // argument is taken for one.
  static const Signatures kinds = Expand({{"attribute", "attribute"},
                                          {"type", "kind"},
                                          {"cell", "cell"},
                                          {"element", "element"},
                                          {"buff", "buff"},
                                          {"measure", "measure"},
                                          {"name flag", "text"}});
  for (const DocRow& row : page.at(heading)) {
    std::vector<std::string> signature;
    for (const std::string& word : row.arguments) {
      // An empty word marks an argument that may be left out. It emits "?" and then, being no
      // known word, falls through to "real", so the words "attribute" and "" give "attribute ?
      // real".
      if (word.empty()) signature.emplace_back("?");
      signature.push_back(kinds.contains(word) ? kinds.at(word) : "real");
    }
    signatures[row.name] = Join(signature, " ");
  }
}

}  // namespace

// Names share a row only when their arguments agree in kind and order. In "text text story * text
// story" the pair after the star repeats, so the command takes one choice and then further pairs
// of text and story.
const Signatures& CommandSignatures() {
  static const Signatures signatures = Expand({
      {"改变金钱 改变生命值 改变内力值 改变最大生命值 增加命 获得诅咒 增加技能包裹上限 获得成就点数", "int"},
      {"修改传承点 升级奖励 胜利 下回合骰子点数损失 强制下一次投掷点数 随机地点级别变化", "int"},
      {"根据距离改变地点等级 按序随机地点级别变化", "int int"},
      {"改变生命值百分比", "real"},
      {"获得经验 获得经验弹字 获得金钱 获得金钱弹字", "real real"},
      {"获得随机金钱 失去随机金钱 获得随机经验", "int real"},
      {"增加经验_玩家等级_属性 增加金钱_玩家等级_属性", "int attribute"},
      {"获得随机奖励 三选一奖励", "tags real real"},
      {"弹字 播报 完成任务 随机选择剧情合集", "text"},
      {"弹窗文字", "text ? text"},
      {"随机事件奖励播报", "report * reward"},
      {"系统设定 设置KeyValue 添加势力任务 完成势力任务", "text text"},
      {"设置计数器 改变势力好感度", "text int"},
      {"生成临时任务", "text text text"},
      {"触发剧情", "story"},
      {"触发事件", "event"},
      {"选择剧情", "text text story * text story"},
      {"选择事件", "text text event * text event"},
      {"属性检定剧情", "attribute int int story story"},
      {"属性检定事件", "attribute int int event event"},
      {"事件合集", "eventset"},
      {"经过事件合集", "stem"},
      {"触发战斗", "role int"},
      {"加入队友", "teammate"},
      {"生成地图敌人 生成地图精英", "enemies level ? placement int int"},
      {"传送", "x int"},
      {"传送远离", "int int int"},
      {"生成神仙", "god x int"},
      {"获得天赋", "talent"},
      {"增加词条", "trigger text"},
      {"获得技能 获得技能静默 获得技能附带词条", "skills int ? int"},
      {"替换技能", "skills int skills int"},
      {"解锁技能卡包", "bag"},
      {"牌组加入卡片", "mapcard int bool"},
      {"卡组替换卡片", "mapcard mapcard"},
      {"手牌加入卡片", "mapcard"},
      {"获得卡牌 移除卡牌", "card int"},
      {"道路停留", "job * job"},
      {"门派交互", "sect text tags"},
  });
  return signatures;
}

// The operator has no fixed place: some conditions read "int op" and others "op int". A name must
// not be moved to a similar row without checking that order.
const Signatures& ConditionSignatures() {
  static const Signatures signatures = Expand({
      {"永远为真 系统设定 无系统设定 街道", "text"},
      {"当前关数 奖励等级 主角等级", "int op"},
      {"当前回合 当前旬 旬数 难度等级 玩家金钱 任意属性", "op int"},
      {"主角具备护盾技能 主角具备治疗技能 主角具备多重攻击技能 主角等级奇数", "int"},
      {"计数器 势力金钱 势力值 玩家势力声望", "text int op"},
      {"比较KeyValue 旬比较KeyValue", "text op int"},
      {"主角装备技能类型", "kind int"},
      {"技能类型", "kind * kind"},
      {"主角Key", "role"},
      {"建筑等级", "location int op"},
      {"地图NPC", "enemies"},
      {"未完成 已完成", "story"},
      {"主角拥有天赋", "talent"},
      {"主角拥有词条", "triggername"},
      {"地点", "text x int"},
      {"主角属性", "attribute op int"},
      {"主角生命百分比", "op real"},
      {"成就解锁", "achievement"},
      {"技能历经战斗次数", "firststar op int"},
  });
  return signatures;
}

// The empty signature is still an entry, so a lookup finds the name and learns that it takes no
// arguments.
const Signatures& BoardConditionSignatures() {
  static const Signatures signatures =
      Expand({{"所有格子填满", ""}, {"空格数量小于等于 同数量五行格 金 木 水 火 土 无", "int"}});
  return signatures;
}

// Each 无视技能池 name shares a row with its plain form, so a change to the signature applies to both.
const Signatures& BonusSignatures() {
  static const Signatures signatures = Expand({
      {"金钱 获得经验", "amount ? int int"},
      {"获得技能", "skills int ? int"},
      {"获得技能_类型 获得技能_类型_无视技能池", "type int ? text int int"},
      {"获得技能_稀有度 获得技能_稀有度_无视技能池", "int ? text int int"},
      {"获得天赋", "talent"},
      {"获得卡牌", "card"},
      {"获得卡牌_标签", "text int"},
      {"获得卡牌_稀有度 扩展丹田", "int"},
      {"获得词条", "trigger text"},
      {"属性提升", "attribute int"},
      {"多重属性变化", "attribute int * attribute int"},
      {"获得队友", "teammate int xinfa starred"},
      {"替换心法", "xinfa"},
      {"执行指令", "command * text"},
  });
  return signatures;
}

const Signatures& GoodsSignatures() {
  static const Signatures signatures = Expand({
      {"指定", "text firststar"},
      {"类型", "text type int ? text int"},
      {"稀有度", "text int ? text int"},
      {"trigger", "trigger text"},
      {"replaceInternalSkill", "xinfa"},
      {"teammate", "teammate"},
  });
  return signatures;
}

// A name can take other arguments here than elsewhere: 替换技能 is "text skills int" here but "skills
// int skills int" as a command. The lists therefore cannot be merged.
const Signatures& GrowthSignatures() {
  static const Signatures signatures = Expand({
      {"设置技能 增加技能", "skills int"},
      {"替换技能", "text skills int"},
      {"替换心法", "xinfa"},
      {"增加词条", "trigger * text"},
      {"公式词条", "triggername * formula"},
      {"增加天赋", "talent"},
  });
  return signatures;
}

// Gathers a fixed list, names composed from attributes and elements, and the document's table. The
// document comes last, so its row replaces an earlier entry of the same name.
const Signatures& RoleTriggerSignatures() {
  static const Signatures signatures = [] {
    Signatures all = Expand({
        {"全属性加成 最大生命值加成 最大内力值加成 最大内力值降低 卡牌背包上限 等级上限", "int"},
        {"升级所需经验降低 升级所需经验提高 经验获取加成 金钱收益百分比 经验收益百分比", "int"},
        {"最大生命值百分比加成 最大生命值百分比降低 最大内力值百分比加成 购买价格倍率", "real"},
        {"有属性格提高生命百分比 无属性格提高生命百分比", "real"},
    });
    // Each attribute yields three names. For 臂力 these are 臂力加成 and 臂力百分比加成 with "int", and 臂力成长加成
    // with "real".
    for (const std::string& attribute : Split("臂力 身法 根骨 悟性 福缘", ' ')) {
      all[attribute + "加成"] = all[attribute + "百分比加成"] = "int";
      all[attribute + "成长加成"] = "real";
    }
    for (const std::string& element : Split("金 木 水 火 土", ' ')) {
      all[element + "属性格提高生命百分比"] = all[element + "属性格提高内力百分比"] = "real";
    }
    AddBattleEffects(all, "Role triggers");
    return all;
  }();
  return signatures;
}

// Both headings fill one map. A name found under both keeps the signature from the table on
// adjacent skills, which is added second.
const Signatures& SkillTriggerSignatures() {
  static const Signatures signatures = [] {
    Signatures all;
    AddBattleEffects(all, "Skill triggers");
    AddBattleEffects(all, "Skill triggers that act on adjacent skills");
    return all;
  }();
  return signatures;
}

}  // namespace kalvor
