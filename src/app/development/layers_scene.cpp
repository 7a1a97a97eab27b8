/*
 * Plays the layered battle mode as a cycle of board, battle and board again, with a title shown
 * after the last layer or a defeat. LayersScene registers itself as the window side of
 * RogueLikeManager, which holds the layer and the player. Battles and their aftermath run through
 * Play, which brings the board back if the step left neither board nor title open.
 */
#include "app/development/layers_scene.hpp"

#include "app/development/sample_run.hpp"
#include "app/development/start_test_panel.hpp"
#include "config/tables.hpp"
#include "engine/core/audio_manager.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/ui_manager.hpp"
#include "run/rogue_like_manager.hpp"
#include "run/survive.hpp"
#include "ui/battle/dantian_ui.hpp"

namespace kalvor {
namespace {

RogueLikeManager& Ladder() { return RogueLikeManager::Instance(); }

class LayersScene : public Component, public IRogueLikeUI {
 public:
  void ShowBoard() override {
    // A layer without a record in the table lies beyond the last one, so the title offers a new
    // start in place of a board.
    if (!ConfigTables::Tables().TbBattleLevel.GetOrDefault(Ladder().CurrentLayer))
      return ShowTitle("已登顶层", "重新闯关", &LayersScene::Begin);
    DantianUI* board = DantianUI::Open(Ladder().Player);
    if (!board) return;
    board->BindTestBattle([this, board] {
      // The board is closed before the win is played, since Play looks for an open DantianUI when
      // it decides whether to show a new one.
      board->Close();
      RunAsync([this] { return Play(Ladder().BattleWin()); });
    });
    RunAsync([&] { return FightWhenAsked(*board); });
  }

  void ShowTestTitle() override {
    ShowTitle(Format("止步第{0}层", Ladder().CurrentLayer), "再战此层", &LayersScene::ShowBoard);
  }

 private:
  void Awake() override {
    Ladder().SetUI(this);
    Begin();
  }
  // Withdraws the pointer given in Awake, so that the manager does not keep one to a destroyed
  // component.
  void OnDestroy() override { Ladder().SetUI(nullptr); }

  void Begin() {
    // Bonuses and goods draw their skills from the bags of a run.
    CreateSampleRun();
    Ladder().StartGame();
    AudioManager::Instance().PlayBGM("Assets/BuildSource/Music/Main Theme.mp3", 0, true);
    ShowBoard();
  }

  // `resume` says where the button leads: Begin makes a new run, while ShowBoard keeps the present
  // layer.
  void ShowTitle(std::string_view heading, std::string_view button, void (LayersScene::*resume)()) {
    if (auto* title = StartTestPanel::Open()) title->OfferToResume(heading, button, std::bind_front(resume, this));
  }

  Task<> FightWhenAsked(DantianUI& board) {
    co_await board.WaitForClickStartBattle();
    co_await Play(Ladder().StartBattle(Ladder().CurrentLayer));
  }

  // A step that fails must not leave an empty screen.
  Task<> Play(Task<> step) {
    co_await Survive(std::move(step));
    const UIManager& windows = UIManager::Instance();
    // The step may have opened the next window itself, by way of ShowBoard or ShowTestTitle; a
    // second board would then be one too many.
    if (!windows.GetWindow<DantianUI>() && !windows.GetWindow<StartTestPanel>()) ShowBoard();
  }
};

}  // namespace

void StartLayersScene() {
  SceneManager::LoadScene("Layers");
  SceneManager::ActiveScene().AddComponent<LayersScene>();
}

}  // namespace kalvor
