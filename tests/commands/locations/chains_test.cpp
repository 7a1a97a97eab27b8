/*
 * Plays stories that stretch over several meetings: a growing sword, a taught apprentice, cargo
 * orders, bounties and experiments. Progress lives in the run's tasks and key values, so several
 * tests save and load between steps to prove that a chain can be resumed. Meet supplies a passing
 * figure for one step, while Hunt and ExecuteMeeting work on a particular figure, which matters
 * where a task is bound to someone on the map. Tasks also have to end when the people who could
 * finish them are gone.
 */
#include "commands/locations/scene_test.hpp"

namespace kalvor {
namespace {

// Adds to the scene the sword's skill rows and a shortcut for bounty fights.
class ChainTest : public SceneTest {
 protected:
  // Registers the sword under its own key at one and two stars, and two separate three-star skills
  // that name it as their fourth argument. Reaching three stars therefore means changing to
  // another key, not just raising a number.
  void AddSwordSkills() {
    for (const int star : {1, 2}) AddSkill("剑廿叁", star);
    for (const char* variant : {"剑廿叁1", "剑廿叁2"}) AddSkill(variant, 3, 1, "剑廿叁");
  }
  // Fights the target and reports whether the bounty task is gone. It also returns true when there
  // was no task to begin with, so tests about payment check the dialogs or the owned skills as
  // well.
  bool Hunt(const MapPlayerPtr& target) {
    dialogs.Answer({"战斗"});
    ExecuteMeeting(target, "悬赏令战斗事件");
    return !Runtime().GetTask("悬赏令");
  }
};

TEST_F(ChainTest, TheSwordGrowsAcrossSaves) {
  AddSwordSkills();
  StartRun();
  EXPECT_TRUE(Meet("宝剑之谜1事件", {"拾取"}));
  EXPECT_TRUE(SaveAndLoad().GetTask("神秘的宝剑"));
  // The third step is refused while the second has not been done.
  EXPECT_FALSE(Meet("宝剑之谜3事件"));
  EXPECT_TRUE(Meet("宝剑之谜2事件", {"满足"}));
  EXPECT_EQ(SaveAndLoad().GetKeyValue("宝剑之谜"), "2");

  hero->AddSkill("剑廿叁", 1);
  // Picks count from 0, so 1 chooses the second variant. It appears below as 剑廿叁23: key 剑廿叁2
  // followed by its 3 stars.
  windows.Pick({1});
  EXPECT_TRUE(Meet("宝剑之谜3事件", {"接受"}));
  EXPECT_THAT(Owned(), ElementsAre("剑廿叁1", "剑廿叁23")) << "the second copy is left alone";
  EXPECT_EQ(hero->Skills.back()->GetTriggerCount(), 5);
  EXPECT_EQ(Runtime().GetKeyValue("宝剑试炼"), "1");
}

TEST_F(ChainTest, TheSwordTakesNothingThatItCannotRaise) {
  AddSwordSkills();
  AddSkill("孤本", 1);
  StartRun();
  EXPECT_FALSE(Meet("宝剑之谜2事件", {"满足"}));
  hero->AddSkill("孤本", 1);
  hero->AddSkill("剑廿叁1", 3);
  hero->AddSkill("直拳", 1);
  Equip(*hero, "铁剑");
  EXPECT_FALSE(Meet("宝剑之谜1事件", {"熔铸"}));
  EXPECT_TRUE(Meet("宝剑之谜2事件", {"熔铸"}));
  // Just 直拳 counts here. 孤本 has no second star, 剑廿叁1 already stands at three, and the worn 铁剑 is
  // left out, as the list below confirms.
  EXPECT_TRUE(dialogs.Saw("你的1个1星技能"));
  EXPECT_TRUE(Meet("宝剑之谜3事件", {"婉拒"}));
  EXPECT_THAT(Owned(), ElementsAre("孤本1", "剑廿叁13", "直拳2", "铁剑1"));

  windows.Pick({1});
  EXPECT_TRUE(Meet("宝剑之谜1事件", {"熔铸"}));
  EXPECT_EQ(Owned().back(), "铁剑2");
  // A raised weapon goes back among the owned skills and is no longer worn.
  EXPECT_EQ(hero->Weapon, nullptr);
}

TEST_F(ChainTest, IgnoringTheSwordRaisesTheLeadingAttribute) {
  // Both attributes start level at 50 and 悟性 is the one chosen. The first visit makes it 50 + 16 =
  // 66, so the second has a clear leader.
  tables.Role(kHero).BaseBili = tables.Role(kHero).BaseWuxing = 50;
  StartRun();
  Meet("宝剑之谜2事件", {"无视"});
  EXPECT_TRUE(dialogs.Saw("悟性属性仍然增加了16点（当前值：66）"));
  Meet("宝剑之谜1事件", {"无视"});
  EXPECT_EQ(dialogs.Last().text, "你的悟性属性增加了13点。");
}

TEST_F(ChainTest, TheApprenticeReturnsWhatHeWasTaughtOnce) {
  StartRun();
  EXPECT_FALSE(Meet("受排挤的学徒事件", {"传授"}));
  Equip(*hero, "铁剑");
  EXPECT_TRUE(Meet("受排挤的学徒事件", {"传授"}));
  EXPECT_THAT(Owned(), IsEmpty());
  // The taught sword was being worn, so its attack bonus has to vanish together with it.
  EXPECT_EQ(hero->GetTriggerSumInt("增加攻击"), 0);
  SaveAndLoad();
  // The second meeting is also accepted, but the improved sword is handed back once: one skill and
  // one message.
  for (int meeting = 0; meeting < 2; ++meeting) EXPECT_TRUE(Meet("受排挤的学徒返还事件"));
  EXPECT_THAT(Owned(), ElementsAre("铁剑2"));
  EXPECT_EQ(dialogs.Count("改良后的"), 1);
}

TEST_F(ChainTest, CargoIsPaidByItsLevel) {
  AddSkill("名招", 2, 3);
  StartRun();
  hero->AddSkill("直拳", 3);
  // Pay grows from 480 to 720 and 960, the top level adding 480 experience. The loop shares one
  // run, so each order must be closed before the next can be taken.
  for (const auto [level, pay] : {std::pair{"低级", "480金钱"}, {"中级", "720金钱"}, {"高级", "960金钱和480经验"}}) {
    EXPECT_FALSE(Meet("镇远镖局的货物", {level}));
    EXPECT_FALSE(Meet("镇远镖局的货物")) << "the star must match";
    SaveAndLoad();
    hero->AddSkill("名招", 2);
    EXPECT_TRUE(Meet("镇远镖局的货物"));
    EXPECT_EQ(dialogs.Last().text, Format("任务完成！获得{0}", pay));
  }
  // The three delivered copies of 名招 are gone, and the three-star 直拳 was not accepted in their
  // place.
  EXPECT_THAT(Owned(), ElementsAre("直拳3"));
}

TEST_F(ChainTest, CargoLapsesWhenNobodyIsLeftToTakeIt) {
  tables.Role("管事");
  // The cargo command is tied to 管事 through the event that runs on meeting him. That makes the
  // recruiter and his colleague possible takers of the goods.
  tables.Add(cfg::Event{.Key = "遇见管事", .Commands = {{"镇远镖局的货物", {}}}});
  tables.Add(cfg::MapEnemy{.Key = "管事", .Roledata = "管事", .MeetEvent = "遇见管事"});
  StartRun();
  const MapPlayerPtr recruiter = AddEnemy(2, "管事");
  dialogs.Answer({"低级"});
  ExecuteMeeting(recruiter, "镇远镖局的货物");
  const MapPlayerPtr colleague = AddEnemy(3, "管事");

  // Someone unconnected with the cargo may leave without touching the order.
  EXPECT_TRUE(Runtime().RemovePlayer(AddEnemy(4)));
  EXPECT_TRUE(Runtime().RemovePlayer(recruiter));
  EXPECT_TRUE(Runtime().GetTask("镇远镖局")) << "another would take the goods";
  EXPECT_TRUE(Runtime().RemovePlayer(colleague));
  EXPECT_FALSE(Runtime().GetTask("镇远镖局"));
  EXPECT_EQ(Runtime().GetKeyValue("镇远镖局等级"), "");
}

TEST_F(ChainTest, LegendaryCargoIsKeptUntilARewardIsPicked) {
  AddSkill("名招", 3, 3);
  AddSkill("绝招", 3, 4);
  StartRun();
  hero->AddSkill("名招", 3);
  Meet("镇远镖局的货物", {"传奇"});
  // The first entry answers one window and the second closes the next. Closing fails the meeting
  // but leaves the order open, so the following meeting completes it and 名招 gives way to 绝招.
  windows.Pick({0, ScriptedWindows::kClose});
  EXPECT_FALSE(Meet("镇远镖局的货物"));
  EXPECT_TRUE(Meet("镇远镖局的货物"));
  EXPECT_THAT(Owned(), ElementsAre("绝招3"));

  Meet("镇远镖局的货物", {"传奇"});
  EXPECT_FALSE(Meet("镇远镖局的货物")) << "nothing is rarer";
  EXPECT_THAT(Owned(), ElementsAre("绝招3"));
}

TEST_F(ChainTest, OnlyItsTargetEarnsABounty) {
  AddEliteTalents();
  AddFoe("血饮狂刀");
  tables.Role(kHero).BaseBili = 89;
  StartRun();
  EXPECT_FALSE(Meet("悬赏令事件", {"血饮"}));
  // Moves the hero from 89 to 90, the first value at which this bounty is granted.
  hero->AdjustAttribute(RoleProperty::Bili, 1);
  EXPECT_TRUE(Meet("悬赏令事件", {"血饮"}));
  // The target is found again through the id kept in the key values, since the load comes between
  // taking the bounty and the hunt.
  const MapPlayerPtr target = SaveAndLoad().GetPlayer(Runtime().GetKeyValueInt("悬赏令目标"));
  EXPECT_EQ(target->Level, 4);

  EXPECT_FALSE(Hunt(AddEnemy(2)));
  windows.winner = Side::Enemy;
  EXPECT_FALSE(Hunt(target));
  windows.winner = Side::Player;
  EXPECT_TRUE(Hunt(target));
  EXPECT_FALSE(Runtime().HasPlayer(target));
  EXPECT_THAT(Owned(), ElementsAre(testing::EndsWith("3")));

  // The bounty is already paid, so another fight must not bring a second success message.
  Hunt(AddEnemy(2));
  EXPECT_EQ(dialogs.Count("你成功击杀了血饮狂刀"), 1);
  FillTheRoad();
  EXPECT_FALSE(Meet("悬赏令事件", {"人字号"}));
  EXPECT_FALSE(Runtime().GetTask("悬赏令"));
}

TEST_F(ChainTest, WhoeverInheritsTheIdOfADepartedTargetEarnsNoBounty) {
  AddEliteTalents();
  AddFoe("血饮狂刀");
  tables.Role(kHero).BaseBili = 90;
  StartRun();
  Visit("悬赏令事件", {"血饮"});
  const MapPlayerPtr target = Newest();
  Runtime().RemovePlayer(target);
  const MapPlayerPtr heir = AddEnemy(2);
  // The test is worth something only if the id really is reused, so that is asserted first.
  ASSERT_EQ(heir->Id, target->Id);
  // The result is ignored because the task already ended when the target left; payment would show
  // in the dialogs.
  Hunt(heir);
  EXPECT_FALSE(dialogs.Saw("你成功击杀了"));
}

TEST_F(ChainTest, ABountyEndsWithItsTargetsStayOnTheMap) {
  AddEliteTalents();
  AddFoe("血饮狂刀");
  // Makes a won fight itself remove the loser. Removal normally ends the bounty, so the last part
  // checks that the winner is still paid.
  tables.Row<cfg::MapEnemy>("血饮狂刀").MapNpcBattleType.WinNpcInfluence = "消失";
  tables.Role(kHero).BaseBili = 90;
  StartRun();
  const auto takeBounty = [&] {
    Visit("悬赏令事件", {"血饮"});
    // The target has just been spawned, which makes it the newest player.
    return Newest();
  };

  MapPlayerPtr target = takeBounty();
  Runtime().AddPlayer(MapPlayerFactory::CopyMapPlayer(*target));
  EXPECT_TRUE(Runtime().RemovePlayer(Newest()));
  EXPECT_TRUE(Runtime().GetTask("悬赏令")) << "a copy is not the target";
  EXPECT_TRUE(Runtime().RemovePlayer(target));
  EXPECT_FALSE(Runtime().GetTask("悬赏令"));
  EXPECT_EQ(Runtime().GetKeyValue("悬赏令目标"), "");

  // A won fight that sends the target away still pays.
  target = takeBounty();
  EXPECT_TRUE(Hunt(target));
  EXPECT_TRUE(dialogs.Saw("你成功击杀了血饮狂刀"));
}

TEST_F(ChainTest, ExperimentsTeachMoreCopiesForAFasterWin) {
  for (const char* key : {"墨子机关", "高级墨子机关"}) AddFoe(key);
  AddSkill("名招", 1, 4);
  StartRun();
  windows.winner = Side::Enemy;
  hero->Health = 1;
  EXPECT_TRUE(Meet("机关实验1事件", {"协助"}));
  EXPECT_EQ(hero->Health, hero->MaxHealth());
  EXPECT_EQ(Runtime().GetKeyValue("机关实验1"), "");

  const struct {
    const char* command;
    int rounds;
    std::size_t copies;
    const char* skill;
  } wins[] = {{"机关实验1事件", 10, 4, "直拳1"},
              {"机关实验1事件", 11, 2, "直拳1"},
              {"机关实验2事件", 10, 3, "名招1"},
              {"机关实验2事件", 21, 1, "名招1"}};
  for (const auto& [command, rounds, copies, skill] : wins) {
    const TimedVictory victory(rounds);
    hero->Skills.clear();
    EXPECT_TRUE(Meet(command, {"协助"}));
    EXPECT_EQ(Owned(), std::vector<std::string>(copies, skill));
  }
  EXPECT_EQ(Runtime().GetKeyValue("机关实验1"), "1");
}

}  // namespace
}  // namespace kalvor
