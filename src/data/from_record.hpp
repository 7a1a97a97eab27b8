#pragma once

namespace kalvor {

// Something worked out from a configuration record. It is kept until its holder comes with another record, as an
// upgraded skill does.
template <class T>
class FromRecord {
 public:
  const T& Get(const auto& record, auto make) const {
    if (record_ != &record) {
      value_ = make(record);
      record_ = &record;
    }
    return value_;
  }

 private:
  mutable const void* record_ = nullptr;
  mutable T value_;
};

}  // namespace kalvor
