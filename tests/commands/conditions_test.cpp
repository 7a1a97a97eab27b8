/*
 * Conditions are asked by name against a run whose state was set by hand, and must answer true or
 * false as listed. A test first arranges the run and then passes Expect one list of calls that
 * hold and one of calls that do not. Places, factions and operators that are not known give false,
 * while arguments in an order that cannot be read raise CommandError.
 */
#include "data/global_save_data.hpp"
#include "engine/core/text.hpp"
#include "interpreter/condition_manager.hpp"
#include "run/rogue_like_manager.hpp"
#include "support/small_game.hpp"

namespace kalvor {
namespace {

class ConditionsTest : public SmallGameTest {
 protected:
  // Each call is the condition's name and its arguments, separated by blanks.
  static void Expect(bool holds, std::initializer_list<std::string_view> calls) {
    for (const std::string_view call : calls) {
      const Args words = Split(call, ' ');
      // The first word is the name, so a call needs at least one word, and no argument may contain
      // a blank.
      EXPECT_EQ(Holds(words[0], {words.begin() + 1, words.end()}), holds) << call;
    }
  }
};

TEST_F(ConditionsTest, ReadTheProgressOfTheRun) {
  GameRuntimeData& run = StartRun();
  run.CurrentRound = 30;
  run.CurrentXun = 5;
  run.SetKeyValue("难度", "2");
  run.SetCounter("诅咒", 4);
  run.AddSkillUseCount("直拳");
  run.MapStories.Set("初遇", "1");
  GlobalSaveData::Instance().FinishAchievement("初出茅庐");

  // The order of number and operator differs by condition: 计数器 takes "3 >" to ask whether 4 > 3.
  // 旬比较KeyValue compares the 旬 less the stored value, 5 - 2 = 3, and a counter that was never set
  // reads 0.
  Expect(true, {"永远为真 0",
                "强制触发",
                "街道 街道",
                "当前回合 = 30",
                "当前回合 >= 30",
                "当前回合 <= 30",
                "当前回合 > 29",
                "CurrentRound < 31",
                "当前旬 = 5",
                "旬数 = 5",
                "难度等级 = 2",
                "计数器 诅咒 3 >",
                "计数器 无 0 =",
                "系统设定 难度",
                "无系统设定 天气",
                "比较KeyValue 难度 > 1",
                "旬比较KeyValue 难度 = 3",
                "已完成 初遇",
                "未完成 重逢",
                "技能历经战斗次数 直拳 = 1",
                "成就解锁 初出茅庐"});
  Expect(false,
         {"永远为真", "永远为假", "街道 小巷", "当前回合 == 30", "当前回合 != 1", "当前回合 > 30", "当前回合 < 30",
          "系统设定 天气", "无系统设定 难度", "已完成 重逢", "未完成 初遇", "成就解锁 天下第一"});
  EXPECT_THROW(Holds("当前回合", {"30", "="}), CommandError);
  EXPECT_EQ(ConditionManager::Instance().Names().size(), 42u);
}

TEST_F(ConditionsTest, ReadTheHero) {
  tables.Role(kHero).BaseFuyuan = 30;  // Bonus level 2.
  tables.Talent("铁骨").Talenttriggers = {{"防御", "5"}};
  StartRun();
  hero->LevelUp();
  hero->LevelUp();
  // A level that still awaits its reward is not counted: the hero has reached 3, and the
  // conditions read 3 - 1 = 2.
  Runtime().PendingLevelUps = 1;
  hero->AddTalent("铁骨");
  hero->SetMoney(80);
  Equip(*hero, "直拳", 3);
  hero->AddSkill("铁剑", 2);
  hero->Health = hero->MaxHealth() / 2;

  Expect(true, {"主角Key 陆青禾", "主角等级 2 =", "主角等级奇数 0", "奖励等级 2 =", "当前关数 2 =", "玩家金钱 = 80",
                "主角生命百分比 < 0.51", "主角生命百分比 > 0.49", "主角属性 福缘 >= 30", "任意属性 >= 30",
                "任意属性 = 0", "主角拥有天赋 铁骨", "主角拥有词条 防御", "主角装备技能类型 拳脚 1",
                "拥有2星及以上技能", "主角具备护盾技能 0", "技能类型 刀剑 拳脚 直拳"});
  Expect(false, {"主角Key 山贼", "主角等级奇数 1", "奖励等级 2 = 多余", "当前关数 2", "主角属性 臂力 >= 30",
                 "任意属性 > 40", "主角拥有天赋 天才", "主角拥有词条 暴击", "主角装备技能类型 拳脚 2",
                 "主角装备技能类型 刀剑 1", "拥有3星及以上技能", "主角丹田填满", "主角具备护盾技能 1",
                 "主角具备治疗技能 1", "主角具备多重攻击技能 1", "技能类型 刀剑 直拳", "技能类型 所有 无此技能"});

  RogueLikeManager::Instance().HasInit = true;
  // Once the manager is initialised, 当前关数 reads its layer, 7, in place of the 2 above.
  RogueLikeManager::Instance().CurrentLayer = 7;
  Expect(true, {"当前关数 7 ="});
  StartLoop(false);
  Expect(false, {"当前关数 7 ="});
}

TEST_F(ConditionsTest, ReadTheWorldAndAreFalseAboutWhatIsNotThere) {
  GameRuntimeData& run = StartRun();
  const MapPlayerPtr enemy = AddEnemy(1);
  AddEnemy(2, kPasserBy);
  CellAt(3).Level = 2;
  run.Forces.push_back({.Key = "丐帮", .Power = 1, .Fame = 2, .Money = 3});
  Expect(false, {"地图NPC 山贼"});
  run.CurrentMeetEnemyId = enemy->Id;

  Expect(true, {"地图NPC 山贼", "地点 战斗 1 0", "地点 角色 2 0", "地点 空 3 0", "地点 其他 0 0",
                "建筑等级 103 2 =", "势力值 丐帮 1 =", "玩家势力声望 丐帮 2 =", "势力金钱 丐帮 3 ="});
  // An unknown building or faction is false even for "0 >=", which a value read as 0 would
  // satisfy.
  Expect(false, {"地图NPC 货郎", "地点 战斗 2 0", "地点 角色 0 0", "地点 空 0 0", "地点 空 9 9",
                 "建筑等级 999 0 >=", "势力值 少林 0 >=", "玩家势力声望 少林 0 >=", "势力金钱 少林 0 >="});
  // CurrentMeetEnemyId stays set, so the condition has to cope with an id whose role has left the
  // run.
  run.RemovePlayer(enemy);
  Expect(false, {"地图NPC 山贼"});
}

}  // namespace
}  // namespace kalvor
