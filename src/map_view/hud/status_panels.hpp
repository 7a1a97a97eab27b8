#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The hero at a glance: portrait, bars, attributes, money, defeat chances and map buffs.
// Refreshing costs nothing while the hero stays as he is shown.
class StatusPanel : public UIWindowWidget {
 public:
  void Refresh(const MapPlayer& hero);

 private:
  struct Shown {
    std::string avatar;
    std::string name;
    int level = 0;
    int money = 0;
    int lives = 0;
    std::vector<int> attributes;
    int health = 0;
    int maxHealth = 0;
    int mp = 0;
    int maxMp = 0;
    int exp = 0;
    int expNeeded = 0;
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
