#pragma once

#include "data/dialogs.hpp"
#include "engine/scene/ui_window.hpp"

namespace kalvor {

// The window of every plain dialog. It serves one request and closes; Dialogs makes the others wait their turn.
class SelectPanel : public UIWindow {
 public:
  static constexpr std::string_view kTypeName = "SelectPanel";

  // A window opened later must not bury a question that others are queueing behind.
  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }

  // A dialog hides the hero, and many a question is no more than "请选择操作": it is headed by who or what asks it.
  struct Asker {
    std::string name;
    std::string picture;
    std::string about;
  };
  using AskerSource = std::function<Asker()>;
  static void SetAskerSource(AskerSource source);

  Task<int> ShowSelectionsAsync(DialogRequest request);
  Task<> ShowDialog(std::string roleName, std::string content);

 private:
  std::optional<int> playerSelect_;
};

}  // namespace kalvor
