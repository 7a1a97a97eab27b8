#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"
#include "ui/role/role_bars.hpp"

namespace kalvor {

// The hero at a glance: portrait, bars, attributes, money, defeat chances and map buffs.
// Refreshing costs nothing while the hero stays as he is shown.
class StatusPanel : public UIWindowWidget {
 public:
  void Refresh(const MapPlayer& hero);

 private:
  struct Shown {
    RoleGlance hero;
    int lives = 0;
    std::vector<std::pair<std::string, int>> buffs;
    bool operator==(const Shown&) const = default;
  };
  static Shown Read(const MapPlayer& hero);

  void OnSpawn() override;
  void RefreshBuffs();

  std::optional<Shown> shown_;
};

// The run's tasks.
class QuestPanel : public UIWindowWidget {
 public:
  void RefreshTask();
  void Clear() { Show(""); }

 private:
  void OnSpawn() override;
  void Show(std::string text);

  std::optional<std::string> shown_;
};

// The date, and the way to the bosses.
namespace BossProgress {
void BindHint(const SceneObject& bar);
void Refresh(const SceneObject& bar);
}  // namespace BossProgress

}  // namespace kalvor
