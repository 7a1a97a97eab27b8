/*
 * Lets a widget bind one action for each kind of pointer event and hands that action the widget
 * itself. The Bind methods end in the private Bind, which stores the action by kind and listens on
 * the object once per kind. The parameters are a single list shared by all kinds: binding a click
 * with {7} and then a drag with none leaves EventParam1 empty.
 */
#pragma once

#include <any>
#include <map>

#include "engine/scene/ui_window_base.hpp"

namespace kalvor {

// A widget that passes pointer events on together with itself, and carries parameters for the handler to read.
// T is the deriving class. A later binding replaces the earlier one of its kind, and the parameters.
template <class T>
class UIEventItem : public UIWindowWidget {
 public:
  using Parameters = std::vector<std::any>;
  using DragAction = std::function<void(T&, const PointerEvent&)>;

  void BindClickEvent(std::function<void(T&)> action, Parameters parameters = {}) {
    const auto onClick = [action](T& item, const PointerEvent&) {
      if (action) action(item);
    };
    Bind(PointerEventType::Click, onClick, std::move(parameters));
  }
  void BindPressEvent(std::function<void(T&, bool, const PointerEvent&)> action, const Parameters& parameters = {}) {
    // Up and Cancel both report false, so a handler that shows a pressed state is also told when
    // the press is taken away. The parameters are copied, as each round stores them anew.
    for (const auto type : {PointerEventType::Down, PointerEventType::Up, PointerEventType::Cancel}) {
      const auto onPress = [action, type](T& item, const PointerEvent& event) {
        if (action) action(item, type == PointerEventType::Down, event);
      };
      Bind(type, onPress, parameters);
    }
  }
  void BindBeginDragEvent(DragAction action, Parameters parameters = {}) {
    Bind(PointerEventType::BeginDrag, std::move(action), std::move(parameters));
  }
  void BindDragEvent(DragAction action, Parameters parameters = {}) {
    Bind(PointerEventType::Drag, std::move(action), std::move(parameters));
  }
  void BindEndDragEvent(DragAction action, Parameters parameters = {}) {
    Bind(PointerEventType::EndDrag, std::move(action), std::move(parameters));
  }

  void SetEventParam(Parameters parameters) { parameters_ = std::move(parameters); }
  // Empty beyond the last parameter.
  std::any operator[](int index) const {
    return index >= 0 && index < std::ssize(parameters_) ? parameters_[index] : std::any();
  }
  std::any EventParam1() const { return (*this)[0]; }
  std::any EventParam2() const { return (*this)[1]; }
  std::any EventParam3() const { return (*this)[2]; }

 private:
  void Bind(PointerEventType type, DragAction action, Parameters parameters) {
    SetEventParam(std::move(parameters));
    // False means the kind was bound before: its listener is in place and will find the new action
    // by itself.
    if (!actions_.insert_or_assign(type, std::move(action)).second) return;
    Object().On(type, [this, type](const PointerEvent& event) {
      // Looked up at each event, so a rebinding takes effect without a new listener. The copy
      // keeps the running action alive if it binds another in its own place.
      if (const DragAction current = actions_[type]) current(static_cast<T&>(*this), event);
    });
  }

  std::map<PointerEventType, DragAction> actions_;
  Parameters parameters_;
};

}  // namespace kalvor
