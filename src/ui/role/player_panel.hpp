#pragma once

#include <functional>
#include <memory>

#include "data/fwd.hpp"
#include "engine/scene/ui_window.hpp"

namespace kalvor {

class BattlePreparation;
class HintBox;
class PlayerAttrInfoWidget;
class XinfaBoardWidget;

// A role's character sheet with its board editor, and the last stop before a battle.
class PlayerPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "PlayerPanel";

  // Opens the sheet and completes once it has been closed.
  static Task<> Visit(MapPlayerPtr role);

  void Show(MapPlayerPtr role);
  // Shows the preparation's role with no way out but to start; completes with the window closed.
  Task<> WaitForClickStartBattle(std::shared_ptr<BattlePreparation> preparation);
  Task<> WaitForClose();

  // Runs after Close has closed the window.
  void SetCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
  void Close() override;

 protected:
  void OnSpawn() override;

 private:
  void BindInfoButton(std::string_view part, std::string text);

  PlayerAttrInfoWidget* attrInfoWidget_ = nullptr;
  XinfaBoardWidget* xinfaBoardWidget_ = nullptr;
  HintBox* hintBox_ = nullptr;
  std::function<void()> closeCallback_;
  bool isSelectStartButton_ = false;
};

}  // namespace kalvor
