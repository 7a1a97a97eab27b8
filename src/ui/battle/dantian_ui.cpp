/*
 * Fills the board window for one role and redraws it as skills are placed or lifted. Show binds
 * the role to the workbench first, since its editor holds no value before that. Refresh then draws
 * the board and everything beside it, while RefreshBesideBoard leaves the board as it is. The
 * editing callbacks are hooked up once, on spawn, and choose between the two.
 */
#include "ui/battle/dantian_ui.hpp"

#include <QLineF>

#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/scene/ui_manager.hpp"
#include "run/rogue_like_manager.hpp"
#include "ui/battle/skill_items.hpp"
#include "ui/role/role_bars.hpp"

namespace kalvor {
namespace {

constexpr double kTapDistance = 5;

}  // namespace

DantianUI* DantianUI::Open(MapPlayerPtr mapPlayer) {
  auto* window = UIManager::Instance().ShowWindow<DantianUI>(kLayout);
  if (window) window->Show(std::move(mapPlayer));
  return window;
}

void DantianUI::OnSpawn() {
  BoardWindow::OnSpawn();
  // A placed skill redraws the board too, a lifted one only what stands beside it.
  Workbench().EnableSkillEditing([this] { Refresh(); }, [this] { RefreshBesideBoard(); });
}

void DantianUI::Show(MapPlayerPtr mapPlayer) {
  Workbench().Bind(std::move(mapPlayer));
  Refresh();
}

void DantianUI::Refresh() {
  Workbench().RebuildBoard(BattleUIBoard::OperationType::SetSkill);
  RefreshBesideBoard();
  const RogueLikeManager& mode = RogueLikeManager::Instance();
  Part("layerText").SetText(Format("第{0}层", mode.CurrentLayer));
  Part("moneyText").SetText(ToText(mode.Money));
}

void DantianUI::RefreshBesideBoard() {
  RefreshSkillsUI();
  RefreshUnlockEffectsUI();
  ShowHealthAndMp(Object(), Player());
  Workbench().RefreshEquippedSkillList();
  RefreshEquipment();
}

void DantianUI::RefreshSkillsUI() {
  Workbench().RefreshSkillsUI([this](const SceneObject& card, const SkillInstancePtr& skill) {
    // Both listeners outlive this call, so they share the press point through a pointer of the
    // card's own.
    const auto pressedAt = std::make_shared<QPointF>();
    card.On(PointerEventType::Down, [pressedAt](const PointerEvent& event) { *pressedAt = event.position; });
    card.On(PointerEventType::Up, [this, pressedAt, skill](const PointerEvent& event) {
      // A press also takes the skill in hand, so only a release close by counts as a tap: a move
      // of (3, 3) is about 4.2 long and opens the information, one of (3, 4) is 5 and does not.
      if (QLineF(*pressedAt, event.position).length() < kTapDistance)
        RunAsync([&] { return UITools::ShowSkillInfoAsync(skill); });
    });
  });
}

void DantianUI::RefreshEquipment() const {
  const std::pair<const char*, SkillInstancePtr> equipment[] = {
      {"weaponItem", Player().Weapon}, {"armorItem", Player().Armor}, {"accItem", Player().Accessory}};
  for (const auto& [part, worn] : equipment) {
    // Refreshing reuses the component already on the part; a null entry shows the slot as empty.
    auto* item = Part(part).GetOrAddComponent<SkillItemUINew>();
    if (worn)
      item->Bind(*worn);
    else
      item->SetEmpty();
  }
}

Task<> DantianUI::WaitForClickStartBattle() {
  Part("backButton").SetActive(false);
  // SetActive hands back the part, so the button is shown and awaited in one expression. Close
  // runs only after the click has resumed the coroutine.
  co_await UIExtension::WaitForClick(Part("startBattleButton").SetActive(true));
  Close();
}

void DantianUI::BindTestBattle(std::function<void()> battleWin) {
  UIExtension::BindButton(Part("testBattleButton").SetActive(true), std::move(battleWin), false);
}

}  // namespace kalvor
