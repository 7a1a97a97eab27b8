/*
 * Puts dialogs on screen one at a time through a queue of tickets. Select and Speak both go
 * through InTurn, which waits until its ticket is at the front, shows a SelectPanel and hands it
 * to the given question. CloseAll empties the queue, which is how waiting requests learn that they
 * are withdrawn. PopInfo stays outside the queue.
 */
#include "ui/dialogs/dialog_windows.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_clock.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/scene/ui_manager.hpp"
#include "ui/dialogs/pop_info.hpp"
#include "ui/dialogs/select_panel.hpp"

namespace kalvor {
namespace {

std::string_view LayoutName(DialogLayout layout) {
  switch (layout) {
    case DialogLayout::InfoBox: return "InfoBox";
    case DialogLayout::SkillInfoBox: return "SkillInfoBox";
    default: return SelectPanel::kTypeName;
  }
}

}  // namespace

template <class T>
Task<T> DialogWindows::InTurn(std::string_view layout, std::function<Task<T>(SelectPanel&)> ask) {
  const std::uint64_t ticket = queue_.emplace_back(nextTicket_++);
  QPointer<SelectPanel> panel;
  // Runs after an answer, an exception or a cancellation alike, so the next ticket can move up.
  // The panel may be gone by then, hence the QPointer.
  const ScopeExit leave([&] {
    std::erase(queue_, ticket);
    if (panel) panel->Close();
  });
  while (queue_.front() != ticket) {
    co_await NextFrame();
    // The ticket is missing after CloseAll. This has to be checked before the loop reads front()
    // again, as the queue may be empty.
    if (std::ranges::find(queue_, ticket) == queue_.end()) co_await CancelCurrentTask();
  }
  panel = UIManager::Instance().ShowWindow<SelectPanel>(layout);
  if (!panel) throw std::runtime_error("The dialog could not be shown.");
  co_return co_await ask(*panel);
}

Task<int> DialogWindows::Select(DialogRequest request) {
  if (request.buttons.empty()) throw std::invalid_argument("A dialog without buttons could never be answered.");
  return InTurn<int>(LayoutName(request.layout),
                     [=](SelectPanel& panel) { return panel.ShowSelectionsAsync(request); });
}

Task<> DialogWindows::Speak(std::string roleName, std::string content) {
  return InTurn<void>(SelectPanel::kTypeName, [=](SelectPanel& panel) { return panel.ShowDialog(roleName, content); });
}

void DialogWindows::PopInfo(std::string text) {
  if (auto* notice = UIManager::Instance().ShowWindow<kalvor::PopInfo>()) notice->Show(text);
}

void DialogWindows::CloseAll() {
  queue_.clear();
  UIManager::Instance().CloseWindow<SelectPanel>();
}

}  // namespace kalvor
