#include "app/development/start_test_panel.hpp"

#include "app/development/sample_run.hpp"
#include "app/main_procedure.hpp"
#include "data/dialogs.hpp"
#include "data/game_event_id.hpp"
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

// On the map's scene, in place of the main procedure.
class WayBack : public Component {
 public:
  explicit WayBack(std::function<void()> onMapOpened) : onMapOpened_(std::move(onMapOpened)) {
    GameEventManager::Instance().AddEventListener(GameEventID::OnReturnToMainPanel, this, &WayBack::OnAsked);
  }

 private:
  void OnAsked() { asked_ = true; }
  void Update() override {
    if (asked_) ReturnToTitle(onMapOpened_);
  }

  std::function<void()> onMapOpened_;
  bool asked_ = false;
};

}  // namespace

StartTestPanel* StartTestPanel::Open(std::function<void()> onMapOpened) {
  auto* panel = UIManager::Instance().ShowWindow<StartTestPanel>();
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
  ReturnToTitle(onMapOpened_);
  UITools::ShowMessage(outcome.message);
}

void StartTestPanel::OpenMap() {
  Close();
  SceneManager::LoadScene(MainProcedure::kScene);
  SceneManager::ActiveScene().AddComponent<WayBack>(onMapOpened_);
  MapGameManager::Instance().SetMapGameUI();
  if (onMapOpened_) onMapOpened_();
}

}  // namespace kalvor
