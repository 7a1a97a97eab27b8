#pragma once

#include <QObject>
#include <functional>

#include "engine/scene/guarded.hpp"

namespace kalvor {

// A property declared in QML has no C++ signal to hand a lambda to; it can only reach a slot.
class PropertyWatcher : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  std::function<void()> callback;

 public Q_SLOTS:
  void Notify() {
    if (const auto copy = callback) Guarded(copy);
  }
};

}  // namespace kalvor
