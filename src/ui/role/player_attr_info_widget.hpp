#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"
#include "ui/role/role_bars.hpp"

namespace kalvor {

// The figures of the character panel: health, inner force, attributes, recoveries, talents and inner art. They follow
// every change of the role, also those that no event tells of.
class PlayerAttrInfoWidget : public UIWindowWidget {
 public:
  void Bind(MapPlayerPtr player);
  void Refresh();

 protected:
  void OnSpawn() override;
  void Update() override;

 private:
  struct Shown {
    RoleGlance role;
    int hpRecover = 0;
    int mpRecover = 0;
    std::vector<std::string> talents;
    std::string innerArt;
    bool operator==(const Shown&) const = default;
  };
  static Shown Read(const MapPlayerPtr& player);

  void OnPlayerAttrChange(const MapPlayerPtr&) { Refresh(); }
  void RefreshAttr() const;
  void RefreshTalents();
  void ShowInfo(std::string text);

  MapPlayerPtr player_;
  std::optional<Shown> shown_;
};

}  // namespace kalvor
