#pragma once

#include <memory>

namespace kalvor {

// Base of objects that others call back later, such as event listeners: it lets the caller see
// whether the object is still there. A copy is a different object with a lifetime of its own.
class Trackable {
 public:
  std::weak_ptr<const void> Lifetime() const {
    if (!token_) token_ = std::make_shared<char>();
    return token_;
  }

 protected:
  Trackable() = default;
  Trackable(const Trackable&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it copies nothing.
  Trackable& operator=(const Trackable&) { return *this; }
  ~Trackable() = default;

  // Cuts every callback registered so far, for an object that is done before it is deleted.
  void EndLifetime() { token_.reset(); }

 private:
  mutable std::shared_ptr<const void> token_;
};

}  // namespace kalvor
