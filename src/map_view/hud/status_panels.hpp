#pragma once

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The hero at a glance: portrait, bars, attributes, money, defeat chances and map buffs.
class StatusPanel : public UIWindowWidget {
 public:
  void Refresh(const MapPlayer& hero);

 private:
  void OnSpawn() override;
  void RefreshBuffs(const MapPlayer& hero);

  std::vector<std::pair<std::string, int>> shownBuffs_;
};

// The run's tasks.
class QuestPanel : public UIWindowWidget {
 public:
  void RefreshTask();
  void Clear() { Object().SetText(""); }

 private:
  void OnSpawn() override;
};

// The date, and the way to the bosses.
namespace BossProgress {
void BindHint(const SceneObject& bar);
void Refresh(const SceneObject& bar);
}  // namespace BossProgress

}  // namespace kalvor
