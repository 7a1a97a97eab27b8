#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.hpp"

namespace kalvor {

// A value that tells its subscribers when it changes.
template <class T>
class ReactiveProperty {
 public:
  explicit ReactiveProperty(T value = {}) : value_(std::move(value)) {}

  const T& Value() const { return value_; }

  void Set(const T& value) {
    if (value == value_) return;
    value_ = value;
    std::erase_if(subscribers_, [](const Subscriber& subscriber) { return !subscriber.owner; });
    for (const Subscriber& subscriber : std::vector(subscribers_))
      if (subscriber.owner) subscriber.callback(value);
  }

  // Calls back at once, and then on every change while `owner` lives.
  void Subscribe(const SceneObject& owner, const std::function<void(const T&)>& callback) {
    subscribers_.push_back({owner, callback});
    callback(value_);
  }

 private:
  struct Subscriber {
    SceneObject owner;
    std::function<void(const T&)> callback;
  };

  T value_;
  std::vector<Subscriber> subscribers_;
};

}  // namespace kalvor
