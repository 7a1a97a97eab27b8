#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/scope_exit.hpp"
#include "engine/scene/ui_manager.hpp"

namespace kalvor {

// Opens a window, awaits one of its operations, and closes the window however that ends: with an answer, with an error
// or with the cancellation of whoever asked. The asker resumes only after the window has closed.
//   return ShowWindowFor(&ShopPanel::ShowShop, visit);
template <class Window, class Result, class... Parameters>
Task<Result> ShowLayoutFor(std::string layout, Task<Result> (Window::*operation)(Parameters...),
                           std::decay_t<Parameters>... arguments) {
  const QPointer<Window> window = UIManager::Instance().ShowWindow<Window>(layout);
  if (!window) throw std::runtime_error("The window " + layout + " could not be shown.");
  const ScopeExit close([&] {
    // A window that was closed from outside ends this wait from its destructor, before the pointer is cleared.
    if (window && window->IsCreated()) window->Close();
  });
  co_return co_await std::invoke(operation, *window, std::move(arguments)...);
}

// The same, in the window's own layout.
template <class Window, class Result, class... Parameters>
Task<Result> ShowWindowFor(Task<Result> (Window::*operation)(Parameters...), std::decay_t<Parameters>... arguments) {
  return ShowLayoutFor(std::string(Window::kTypeName), operation, std::move(arguments)...);
}

}  // namespace kalvor
