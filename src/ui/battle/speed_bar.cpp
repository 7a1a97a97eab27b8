/*
 * Places a marker for each fighter on one shared track and slides it along as that fighter's gauge
 * changes. CreateSpItemUI files a marker under its side and slot, where UpdateSp and Retire look
 * it up again. The slots hold QPointers, so a marker that has been destroyed reads as null and is
 * passed over.
 */
#include "ui/battle/speed_bar.hpp"

#include "battle/battle_loop.hpp"
#include "battle/battle_role.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/resource_loader.hpp"
#include "engine/scene/tween.hpp"
#include "ui/battle/battle_report.hpp"

namespace kalvor {
namespace {

constexpr char kMarkerTemplate[] = "Assets/BuildSource/Prefabs/Battle/SpItemUI.prefab";
constexpr double kGlideSeconds = 0.2;

}  // namespace

void SpItemUI::BindData(int index, bool isPlayer, std::string_view name) {
  IsPlayer = isPlayer;
  Object().Set("isPlayer", isPlayer);
  // Decoded before it is cut, since the first byte alone would break a Chinese character.
  const QString initial = QString::fromUtf8(QByteArrayView(name)).left(1);
  Part("indexText").SetText(name.empty() ? ToText(index) : initial.toStdString());
}

void SpeedBar::Clear() {
  Part("spItemContainer").ClearChildren();
  playerMarkers_ = enemyMarkers_ = {};
}

void SpeedBar::CreateSpItemUI(const BattleRole& role, int pos) {
  auto* marker = ResourceLoader::CreateAssetInstance<SpItemUI>(kMarkerTemplate, Part("spItemContainer"));
  if (!marker) return;
  marker->BindData(pos, role.IsPlayer, "");
  marker->Object().Set("portrait", PortraitOf(role));
  Side(role.IsPlayer).at(pos) = marker;
}

void SpeedBar::UpdateSp(const BattleLoop& battle) {
  const double length = Part("spSlider").Size().width();
  for (const bool isPlayer : {true, false}) {
    for (int slot = 0; slot < kFieldSlots; ++slot) {
      const BattleRolePtr& fighter = (isPlayer ? battle.PlayersInField : battle.EnemysInField)[slot];
      SpItemUI* marker = Side(isPlayer)[slot];
      if (!fighter || !marker) continue;
      marker->SetSp(ToInt(fighter->Sp));
      // With a track 400 wide, a quarter-full gauge gives 0.25 and x = 100. The clamp keeps a
      // marker on the track when Sp is below zero or beyond the full gauge.
      const double share = std::clamp(fighter->Sp / BattleRole::kFullGauge, 0.0f, 1.0f);
      Tweens::MoveX(marker->Object(), length * share, kGlideSeconds).SetEase(QEasingCurve::Linear);
    }
  }
}

void SpeedBar::Retire(bool isPlayer, int pos) {
  if (const SpItemUI* marker = Side(isPlayer).at(pos)) Tweens::Fade(marker->Object().Set("z", -1), 0.2, 0.5);
}

}  // namespace kalvor
