#pragma once

#include "rules/models/board_expansion.hpp"
#include "ui/battle/board_window.hpp"

namespace kalvor {

// The window in which the player opens locked cells of a board by dropping shapes on them.
class ExpandXinfaPanel : public BoardWindow {
 public:
  static constexpr std::string_view kTypeName = "ExpandXinfaPanel";

  // Completes, with the window closed, when nothing is left to place or the player has gone back.
  Task<> Show(std::shared_ptr<BoardExpansion> expansion);
  void Refresh() override;
  // Bonuses that are granted together may each bring shapes.
  bool AllowMultiInstance() const override { return true; }

 protected:
  void OnSpawn() override;
  void OnBack() override { hasLeft_ = true; }

 private:
  void RefreshSkillsUI();
  void MarkCellsInReach() const;
  void OnPlayerAttrChange(const MapPlayerPtr&) { Refresh(); }

  std::shared_ptr<BoardExpansion> expansion_;
  std::size_t currentShape_ = 0;  // the one last taken in hand
  bool hasLeft_ = false;
};

}  // namespace kalvor
