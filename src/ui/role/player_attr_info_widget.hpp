#pragma once

#include "data/fwd.hpp"
#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// The figures of the character panel: health, inner force, attributes, recoveries, talents and inner art. They follow
// every change of the role.
class PlayerAttrInfoWidget : public UIWindowWidget {
 public:
  void Bind(MapPlayerPtr player);
  void Refresh();

 protected:
  void OnSpawn() override;

 private:
  void OnPlayerAttrChange(const MapPlayerPtr&) { Refresh(); }
  void RefreshAttr() const;
  void RefreshTalents();
  void ShowInfo(std::string text);

  MapPlayerPtr player_;
};

}  // namespace kalvor
