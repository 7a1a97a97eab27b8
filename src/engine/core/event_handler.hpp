#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "engine/core/trackable.hpp"

namespace kalvor {

// The type under which an event argument travels: without const and reference, and every kind of
// text as std::string. Nothing else converts.
template <class T>
using EventArgument =
    std::conditional_t<std::is_convertible_v<T, std::string_view> && !std::is_null_pointer_v<std::decay_t<T>>,
                       std::string, std::decay_t<T>>;

template <class... Args>
using EventArguments = std::tuple<const EventArgument<Args>&...>;

// A listener of the event bus. It is never called once its object has gone.
class EventHandler {
 public:
  EventHandler() = default;

  // Equal to every other handler made from the same object and method.
  template <std::derived_from<Trackable> Object, class Base, class Result, class... Args>
  EventHandler(Object* object, Result (Base::*method)(Args...))
      : EventHandler(*object, std::function<void(Args...)>([object, method](Args... args) {
          (void)(object->*method)(std::forward<Args>(args)...);
        })) {
    method_ = method;
    sameMethod_ = [](const std::any& a, const std::any& b) {
      using Method = Result (Base::*)(Args...);
      const auto* other = std::any_cast<Method>(&b);
      return other && *other == std::any_cast<Method>(a);
    };
  }

  // A lambda that is called while `owner` lives. Equal only to its own copies.
  template <class Function>
    requires(!std::is_member_pointer_v<Function>)
  EventHandler(const Trackable* owner, Function function) : EventHandler(*owner, std::function(std::move(function))) {}

  explicit operator bool() const { return call_ != nullptr; }
  bool operator==(const EventHandler& other) const;

  bool IsAlive() const { return !lifetime_.expired(); }
  // The EventArguments type that it takes.
  const std::type_info& Signature() const { return *signature_; }
  // `arguments` points to a tuple of the type Signature().
  void Call(const void* arguments) const { (*call_)(arguments); }

 private:
  using ErasedCall = std::function<void(const void*)>;

  template <class Result, class... Args>
  EventHandler(const Trackable& owner, std::function<Result(Args...)> function)
      : lifetime_(owner.Lifetime()), signature_(&typeid(EventArguments<Args...>)) {
    if (!function) return;
    call_ = std::make_shared<ErasedCall>([function = std::move(function)](const void* arguments) {
      (void)std::apply(function, *static_cast<const EventArguments<Args...>*>(arguments));
    });
  }

  std::weak_ptr<const void> lifetime_;
  const std::type_info* signature_ = &typeid(void);
  std::shared_ptr<const ErasedCall> call_;
  std::any method_;
  bool (*sameMethod_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace kalvor
