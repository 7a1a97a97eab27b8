/*
 * Shows one card per collection. Pressing a card opens that collection's own choice, and the panel
 * stays open for the others until the close button ends WaitClose.
 */
#include "ui/choices/xun_bonus_panel.hpp"

#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "rules/game_windows.hpp"
#include "run/map_game_manager.hpp"
#include "ui/choices/bonus_select_item_ui.hpp"

namespace kalvor {

void XunBonusPanel::OnSpawn() {
  UIExtension::BindAnswer(UIExtension::MarkWayOut(Part("close")), [this] {
    Close();
    closed_.SetResult();
  });
}

void XunBonusPanel::ShowBonus(const std::vector<const cfg::BonusCollection*>& collections) {
  Part("title").SetText(Format("第{0}旬，我们的英雄有新奖励了", MapGameManager::CurrentXun()));
  const auto cards =
      Transform(collections, [](const auto* collection) { return BonusCard::ForCollection(*collection); });
  // The handler outlives this call, so it keeps its own copy of the list; card i stands for
  // collections[i] and for child i of the container.
  ShowBonusCards(Part("cards"), cards, [this, collections](std::size_t i) {
    RunAsync([&] { return Take(*collections[i], Part("cards").Children()[i]); });
  });
}

Task<> XunBonusPanel::Take(const cfg::BonusCollection& collection, SceneObject card) {
  co_await GameWindows::SelectBonus({&collection}, "选择奖励");
  card["choose"].SetEnabled(false).SetText("已领取");
}

}  // namespace kalvor
