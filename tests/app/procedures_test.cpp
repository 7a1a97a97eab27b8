/*
 * Drives the game from its title screen through login, starting, loading and leaving a run, by
 * clicking named controls and checking what is then shown. The fixture installs a local publisher
 * and starts a run on small tables; ShowTitle then resets that run and starts the game with the
 * prepared setup answers. A test that needs a save, sound or damaged, puts it in place before
 * ShowTitle. The tests share one publisher and one setup object with the running game, so what
 * they change there steers the next click.
 */
#include "app/main_procedure.hpp"
#include "app/start_game.hpp"
#include "app/start_procedure.hpp"
#include "app/wiring.hpp"
#include "engine/core/json_fwd.hpp"
#include "engine/core/save_store.hpp"
#include "engine/scene/scene_manager.hpp"
#include "platform/file_save_backend.hpp"
#include "rules/setup/run_setup.hpp"
#include "support/screen/screen.hpp"
#include "support/small_game.hpp"
#include "support/temporary_folder.hpp"
#include "ui/title/start_panel.hpp"

#include <nlohmann/json.hpp>

namespace kalvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Answers the setup questions at once from choices, without suspending. The fields are read when
// the question is asked, so a test can change them between two clicks on start.
struct PreparedChoices : ISetupWindows {
  Task<HeroChoice> WaitSelectRole(std::optional<HeroChoice>) override { co_return choices.hero; }
  Task<SetupAnswer<cfg::SkillBag>> WaitSelectSkillCards(std::string, SetupDraft<cfg::SkillBag>) override {
    // An empty list means that the player does not go on; a single bag gives goesOn = true and is
    // itself the choice.
    co_return {.goesOn = !choices.bags.empty(), .chosen = choices.bags};
  }
  Task<SetupAnswer<cfg::MapCard>> WaitSelectCards(SetupDraft<cfg::MapCard>) override {
    co_return {.goesOn = !choices.cards.empty(), .chosen = choices.cards};
  }

  RunChoices choices;
};

class ProceduresTest : public WithScreen<SmallGameTest> {
 protected:
  void SetUp() override {
    Publisher::Install(publisher);
    // The new-run test fetches this card by its key, so the row has to exist by then.
    tables.Row<cfg::MapCard>("回血卡");
    StartRun();
  }

  void ShowTitle() {
    InstallWindows();
    SceneManager::Register(MainProcedure::kScene, nullptr);
    StartGame(setup);
    // SetUp has already started a run. It is reset here so that a later IsRunning speaks of the
    // run that the buttons begin.
    game.Reset();
    // The run gets the fixture's own view as its map window, which lets tests wait on
    // view.IsWaiting() until the run asks for a move.
    game.SetMapGameUIOpener([this] { return &view; });
    StepFrames();
  }

  std::shared_ptr<LocalPublisher> publisher = std::make_shared<LocalPublisher>();
  std::shared_ptr<PreparedChoices> setup = std::make_shared<PreparedChoices>();
};

TEST_F(ProceduresTest, TheTitleOffersPlayOnlyAfterALoginThatSucceeds) {
  // Without a save the title would not offer load after the login, as the new-run test shows.
  Runtime().Save();
  ShowTitle();
  Screenshot("StartPanel-login");
  EXPECT_FALSE(Shows("start") || Shows("load"));

  // Each arranged outcome holds for one login only: the first click is cancelled, the second
  // fails, and the third, with nothing arranged, succeeds.
  publisher->CancelNextLogin();
  Click("login");
  EXPECT_TRUE(ShowsText("登录取消"));
  ClickText("你知道了");
  publisher->FailNextLogin("没有网络");
  Click("login");
  EXPECT_TRUE(ShowsText("登录失败,消息:没有网络"));
  ClickText("你知道了");

  Tap("login");
  Screenshot("StartPanel");
  EXPECT_TRUE(Shows("start") && Shows("load"));
  EXPECT_FALSE(Shows("login"));
  // The layout is pictured at 4:3 (1440 / 1080 = 1.33) and at 7:3 (2520 / 1080 = 2.33).
  Resize(1440, 1080);
  Screenshot("StartPanel-narrow");
  Resize(2520, 1080);
  Screenshot("StartPanel-wide");
}

TEST_F(ProceduresTest, TheTitleShowsItsNotes) {
  ShowTitle();
  Click("updateLog");
  Screenshot("InfoBox");
  EXPECT_TRUE(ShowsText("4. 新增结局。\n5."));
  ClickText("确认");
  Click("versionNotes");
  Screenshot("InfoBox-credits");
  EXPECT_TRUE(ShowsText("欢迎交流！\n开发者名单（随机）：\n"));
}

TEST_F(ProceduresTest, ANewRunIsSetUpPlayedAndLeftForTheTitle) {
  ShowTitle();
  Click("login");
  EXPECT_FALSE(Shows("load"));
  // The choices are still empty, so the setup ends early, the title stays and no run begins.
  Click("start");
  EXPECT_TRUE(Shows("start")) << "no hero was chosen";
  EXPECT_FALSE(game.IsRunning());

  // Fills the object that the game already holds, so the next click on start finds a hero, a bag
  // and a card.
  setup->choices = {{.roleKey = kHero},
                    {&ConfigTables::Tables().TbSkillBag.Get(kSkillBag)},
                    {&ConfigTables::Tables().TbMapCrad.Get("回血卡")}};
  Click("start");
  StepUntil([&] { return view.IsWaiting(); });
  EXPECT_EQ(SceneManager::ActiveSceneName(), "TileMap");
  EXPECT_FALSE(IsOpen<StartPanel>());
  EXPECT_NE(Runtime().Zhujue(), hero);

  // The question is left open on purpose: leaving the run has to cancel it, or its task would wait
  // on for an answer. The task is kept so that its state can be read afterwards.
  const Task<bool> question = UITools::ShowConfirmAsync("还在吗？");
  GameEventManager::Instance().Send(GameEventID::OnReturnToMainPanel);
  StepFrames(2);
  EXPECT_FALSE(game.IsRunning());
  EXPECT_TRUE(question.IsCancelled());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
  EXPECT_TRUE(Shows("start"));
}

TEST_F(ProceduresTest, ASavedRunIsLoaded) {
  Runtime().SetKeyValue("暗号", "天王盖地虎");
  Runtime().Save();
  // Blanked in memory after saving, so only the saved data can bring the value back.
  Runtime().SetKeyValue("暗号", "");
  ShowTitle();
  Click("login");
  Click("load");
  StepUntil([&] { return view.IsWaiting(); });
  EXPECT_EQ(Runtime().GetKeyValue("暗号"), "天王盖地虎");
}

TEST_F(ProceduresTest, ADamagedSaveIsReportedOnTheTitle) {
  const ExpectLoggedError expected{"读取存档失败"};
  // An array is well-formed JSON, so the failure comes from what the save holds and not from
  // parsing.
  SaveStore::Save("GameRuntimeData0", Json::array());
  ShowTitle();
  Click("login");
  Click("load");
  EXPECT_TRUE(ShowsText("存档已损坏"));
  ClickText("确认");
  EXPECT_TRUE(Shows("start"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("读取存档失败")));
  log.Clear();
}

TEST_F(ProceduresTest, ASaveFileThatCannotBeReadIsToldOfOnceWithTheNameItIsKeptUnder) {
  const TemporaryFolder folder;
  folder.Write("SaveFile.json", "{ torn off");
  // Declared before the store is switched to the folder, so that the expectation holds however
  // early the file is read.
  const ExpectLoggedError damaged{"SaveFile.json is damaged"};
  SaveStore::Install(std::make_shared<FileSaveBackend>(folder.Path()));
  constexpr char kNotice[] = "存档已损坏，无法读取，已另存为SaveFile.damaged-1.json。";
  ShowTitle();
  EXPECT_EQ(Find("notice").Text(), kNotice);
  Screenshot("StartPanel-damaged-save");
  Click("login");
  Screenshot("StartPanel-damaged-save-admitted");
  EXPECT_TRUE(Shows("notice"));
  EXPECT_FALSE(Shows("load"));
  // The unreadable content is kept unchanged under the new name.
  EXPECT_EQ(ReadWholeFile(folder / "SaveFile.damaged-1.json"), "{ torn off");

  Click("start");
  ASSERT_TRUE(Shows("start")) << "no hero was chosen, so the title is back";
  // The notice outlasts the login but not the first try at a run, after which the title comes back
  // without it.
  EXPECT_FALSE(Shows("notice"));
  EXPECT_TRUE(log.Contains("SaveFile.json is damaged"));
  log.Clear();
}

TEST_F(ProceduresTest, ADamagedSaveWhoseEarlierCopyIsReadSaysSoAndOffersThatRun) {
  const TemporaryFolder folder;
  SaveStore::Install(std::make_shared<FileSaveBackend>(folder.Path()));
  Runtime().SetKeyValue("暗号", "天王盖地虎");
  Runtime().Save();
  // The second save makes the first one the earlier copy. The newer value is then lost with the
  // torn file, so the load must bring back the first.
  Runtime().SetKeyValue("暗号", "宝塔镇河妖");
  Runtime().Save();
  Runtime().SetKeyValue("暗号", "");
  // Takes the folder's backend out of use while its file is overwritten; a new one then meets the
  // torn file.
  SaveStore::Install(std::make_shared<MemorySaveBackend>());
  const ExpectLoggedError damaged{"SaveFile.json is damaged"};
  folder.Write("SaveFile.json", "{ torn off");
  SaveStore::Install(std::make_shared<FileSaveBackend>(folder.Path()));

  ShowTitle();
  EXPECT_EQ(Find("notice").Text(), "存档已损坏，已另存为SaveFile.damaged-1.json，改为读取上一次保存的存档。");
  Click("login");
  Screenshot("StartPanel-damaged-save-earlier-copy");
  Click("load");
  StepUntil([&] { return view.IsWaiting(); });
  EXPECT_EQ(Runtime().GetKeyValue("暗号"), "天王盖地虎");
  log.Clear();
}

}  // namespace
}  // namespace kalvor
