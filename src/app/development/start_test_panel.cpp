/*
 * A test title whose two buttons both pass through OpenMap, which closes the title, loads the
 * map's scene and attaches a WayBack. When the player leaves, ReturnToTitle ends the run and opens
 * a new title with the same callback, so the cycle can repeat without end.
 */
#include "app/development/start_test_panel.hpp"

#include "app/development/sample_run.hpp"
#include "app/development/way_back.hpp"
#include "app/main_procedure.hpp"
#include "data/dialogs.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/ui_manager.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor {
namespace {

void ReturnToTitle(std::function<void()> onMapOpened) {
  MainProcedure::LeaveRun();
  SceneManager::ActiveScene().Destroy();
  StartTestPanel::Open(std::move(onMapOpened));
}

}  // namespace

StartTestPanel* StartTestPanel::Open(std::function<void()> onMapOpened) {
  auto* panel = UIManager::Instance().ShowWindow<StartTestPanel>();
  // ShowWindow may yield no panel; the null is then passed on, and callers have to check for it.
  if (panel) panel->onMapOpened_ = std::move(onMapOpened);
  return panel;
}

void StartTestPanel::OnSpawn() {
  UIExtension::BindButton(Part("start"), [this] { StartNewRun(); });
  UIExtension::BindButton(Part("load"), [this] { LoadSavedRun(); });
}

void StartTestPanel::OfferToResume(std::string_view heading, std::string_view button, std::function<void()> resume) {
  Part("title").SetText(heading);
  UIExtension::BindButton(Part("resume").SetActive(true).SetText(button), [this, resume] {
    // The title closes first, so that `resume` can open a title or board of its own without this
    // one still in place.
    Close();
    resume();
  });
}

void StartTestPanel::StartNewRun() {
  CreateSampleRun();
  OpenMap();
  MapGameManager::Instance().Init(true);
}

void StartTestPanel::LoadSavedRun() {
  OpenMap();
  const SaveOutcome outcome = MapGameManager::Instance().LoadData(0);
  if (outcome.succeeded) return;
  // The map is already open when the load fails, so it is taken down again. The message comes
  // after that, because LeaveRun closes all dialogs and would take it along.
  ReturnToTitle(onMapOpened_);
  UITools::ShowMessage(outcome.message);
}

void StartTestPanel::OpenMap() {
  Close();
  SceneManager::LoadScene(MainProcedure::kScene);
  // bind_front stores its own copy of the callback, so the way back does not depend on this closed
  // panel.
  SceneManager::ActiveScene().AddComponent<WayBack>(std::bind_front(ReturnToTitle, onMapOpened_));
  MapGameManager::Instance().SetMapGameUI();
  if (onMapOpened_) onMapOpened_();
}

}  // namespace kalvor
