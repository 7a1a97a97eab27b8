#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/trigger.hpp"
#include "engine/core/name_key.hpp"
#include "engine/core/numbers.hpp"

namespace kalvor {

// The triggers of one name as they were when asked for. Making one copies nothing, and later
// changes to its source leave it alone, so it may be walked across a wait.
template <class T>
class BasicTriggerList {
 public:
  using value_type = T;

  BasicTriggerList() = default;
  explicit BasicTriggerList(std::vector<T> triggers) : items_(std::make_shared<std::vector<T>>(std::move(triggers))) {}

  const T* begin() const { return items_ ? items_->data() : nullptr; }
  const T* end() const { return begin() + size(); }
  std::size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& front() const { return items_->front(); }
  const T& operator[](std::size_t index) const { return (*items_)[index]; }

  void Append(T trigger) {
    if (items_.use_count() != 1) items_ = std::make_shared<std::vector<T>>(begin(), end());
    items_->push_back(std::move(trigger));
  }

  [[gnu::noinline]] int SumInt(int index) const {
    int sum = 0;
    for (const T& trigger : *this) sum = SaturatingAdd(sum, trigger.GetParamInt(index));
    return sum;
  }

  // `sum` is what earlier triggers of the name came to: the order of real additions matters.
  [[gnu::noinline]] double SumDouble(int index, double sum = 0) const {
    for (const T& trigger : *this) sum += trigger.GetParamDouble(index);
    return sum;
  }

 private:
  std::shared_ptr<std::vector<T>> items_;
};

// Triggers grouped by key, the keys in the order first met. A single hit asks for some hundred
// names, nearly all of them absent, so a miss costs one test of a bit. What follows a find is kept
// out of line, so that this test is small enough to be inlined.
template <class T>
class BasicTriggerMap {
 public:
  using List = BasicTriggerList<T>;

  struct Entry {
    std::string key;
    List triggers;
  };

  void Add(T trigger) {
    const NameKey name = trigger.Name();
    const std::size_t index = IndexOf(name);
    if (index == entries_.size()) {
      hashes_.push_back(name.Hash());
      filter_[FilterWord(name)] |= FilterBit(name);
      entries_.push_back({trigger.Key, {}});
    }
    entries_[index].triggers.Append(std::move(trigger));
  }

  void Clear() { *this = {}; }

  // Null when no trigger has the name. Valid until the map changes.
  const List* Find(NameKey name) const {
    return (filter_[FilterWord(name)] & FilterBit(name)) == 0 ? nullptr : Search(name);
  }

  bool Has(NameKey name) const { return Find(name) != nullptr; }

  bool Has(NameKey name, std::string_view value) const {
    const List* list = Find(name);
    return list && std::ranges::find(*list, value, &T::Value) != list->end();
  }

  List Get(NameKey name) const {
    const List* list = Find(name);
    return list ? *list : List{};
  }

  int SumInt(NameKey name, int index) const {
    const List* list = Find(name);
    return list ? list->SumInt(index) : 0;
  }

  double SumDouble(NameKey name, int index, double sum = 0) const {
    const List* list = Find(name);
    return list ? list->SumDouble(index, sum) : sum;
  }

  // The number of triggers, over all keys.
  int Count() const {
    std::size_t count = 0;
    for (const Entry& entry : entries_) count += entry.triggers.size();
    return static_cast<int>(count);
  }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool empty() const { return entries_.empty(); }

 private:
  static constexpr std::size_t kFilterWords = 4;

  static std::size_t FilterWord(NameKey name) { return (name.Hash() >> 24) % kFilterWords; }
  static std::uint64_t FilterBit(NameKey name) { return 1ULL << ((name.Hash() >> 16) % 64); }

  [[gnu::noinline]] const List* Search(NameKey name) const {
    const std::size_t index = IndexOf(name);
    return index < entries_.size() ? &entries_[index].triggers : nullptr;
  }

  std::size_t IndexOf(NameKey name) const {
    std::size_t index = 0;
    while (index < hashes_.size() && hashes_[index] != name.Hash()) ++index;
    return index;
  }

  std::uint64_t filter_[kFilterWords] = {};
  std::vector<std::uint64_t> hashes_;
  std::vector<Entry> entries_;
};

using TriggerList = BasicTriggerList<Trigger>;
using TriggerMap = BasicTriggerMap<Trigger>;
using SkillTriggerList = BasicTriggerList<SkillEffectTrigger>;

}  // namespace kalvor
