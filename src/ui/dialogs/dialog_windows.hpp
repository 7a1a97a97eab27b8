#pragma once

#include <cstdint>
#include <deque>

#include "data/dialogs.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor {

class SelectPanel;

// The dialogs on screen. Requests are shown one after another, each with its own answer; one whose asker is cancelled
// is withdrawn.
class DialogWindows : public IDialogs, public LazySingleton<DialogWindows> {
 public:
  Task<int> Select(DialogRequest request) override;
  Task<> Speak(std::string roleName, std::string content) override;
  void PopInfo(std::string text) override;
  void CloseAll() override;

 private:
  template <class T>
  Task<T> InTurn(std::string_view layout, std::function<Task<T>(SelectPanel&)> ask);

  std::deque<std::uint64_t> queue_;  // The first is on screen.
  std::uint64_t nextTicket_ = 0;
};

}  // namespace kalvor
