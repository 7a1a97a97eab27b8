/*
 * Asks a question with buttons or shows a spoken line, and closes once the player has answered. In
 * ShowSelectionsAsync the button handlers fill playerSelect_, which is polled until it has a
 * value; ShowDialog waits on the cover instead. The asker shown with a question comes from the
 * function stored by SetAskerSource.
 */
#include "ui/dialogs/select_panel.hpp"

#include "engine/core/singleton.hpp"
#include "engine/scene/ui_manager.hpp"
#include "ui/battle/shape_ui.hpp"
#include "ui/dice/property_check_panel.hpp"

namespace kalvor {

void SelectPanel::SetAskerSource(AskerSource source) { ProcessSlot<AskerSource>::Get() = std::move(source); }

Task<int> SelectPanel::ShowSelectionsAsync(DialogRequest request) {
  // With a single button there is nothing to choose, so no asker is fetched; the same holds while
  // no source is set.
  if (const AskerSource& source = ProcessSlot<AskerSource>::Get(); source && request.buttons.size() > 1) {
    const Asker asker = source();
    Object().Set("asker", asker.name).Set("askerPicture", asker.picture).Set("aboutAsker", asker.about);
  }
  Object().Set("answers", request.buttons);
  Object().Set("underDice", UIManager::Instance().GetWindow<PropertyCheckPanel>() != nullptr);
  Part("dialogText").SetText(request.text);
  if (request.skill) ShapeUI::Of(Part("shape")).SetBlockShape(*request.skill);
  for (int i = 0; i < std::ssize(request.buttons); ++i) {
    const SceneObject answer = Part("answers").Add().SetText(request.buttons[i]).Set("first", i == 0);
    if (i == request.wayOut) UIExtension::MarkWayOut(answer["button"]);
    // The first press counts: a later one leaves the answer as it is.
    UIExtension::BindAnswer(answer["button"], [this, i] { playerSelect_ = playerSelect_.value_or(i); }, false);
  }
  co_await WaitUntil([this] { return playerSelect_.has_value(); });
  Close();
  co_return *playerSelect_;
}

Task<> SelectPanel::ShowDialog(std::string roleName, std::string content) {
  Object().Set("speaking", true);
  Part("nameFrame").SetActive(!roleName.empty());
  Part("nameText").SetText(roleName);
  Part("line").SetText(content);
  co_await UIExtension::WaitForAnswer(Part("cover"), false);
  Close();
}

}  // namespace kalvor
