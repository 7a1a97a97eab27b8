#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>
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
// names, nearly all of them absent, so a miss costs one test of a byte. What follows a find is kept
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
    if (index == entries_.size()) AddEntry(name, {trigger.Key, {}});
    entries_[index].triggers.Append(std::move(trigger));
  }

  // As Clear and an Add of each, but the lists that would come out the same are kept. None may lie in this map.
  void Assign(std::span<const T* const> triggers) {
    BasicTriggerMap old = std::exchange(*this, {});
    hashes_.reserve(triggers.size());
    entries_.reserve(triggers.size());
    std::vector<const T*> named;
    for (; !triggers.empty(); triggers = triggers.subspan(1)) {
      const NameKey name = triggers.front()->Name();
      if (Has(name)) continue;
      named.clear();
      std::ranges::copy_if(triggers, std::back_inserter(named), [&](const T* other) { return other->Name() == name; });
      const List* before = old.Find(name);
      if (before && std::ranges::equal(*before, named, [](const T& a, const T* b) { return a == *b; })) {
        AddEntry(name, std::move(old.entries_[old.IndexOf(name)]));
      } else {
        for (const T* trigger : named) Add(*trigger);
      }
    }
  }

  void Clear() { *this = {}; }

  // Null when no trigger has the name. Valid until the map changes.
  const List* Find(NameKey name) const { return firsts_[BucketOf(name)] == 0 ? nullptr : Search(name); }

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
  static constexpr std::size_t kBuckets = 256;

  static std::size_t BucketOf(NameKey name) { return (name.Hash() >> 24) % kBuckets; }

  void AddEntry(NameKey name, Entry&& entry) {
    hashes_.push_back(name.Hash());
    entries_.push_back(std::move(entry));
    std::uint8_t& first = firsts_[BucketOf(name)];
    if (first == 0) first = static_cast<std::uint8_t>(std::min<std::size_t>(entries_.size(), UINT8_MAX));
  }

  [[gnu::noinline]] const List* Search(NameKey name) const {
    const std::size_t index = IndexOf(name);
    return index < entries_.size() ? &entries_[index].triggers : nullptr;
  }

  std::size_t IndexOf(NameKey name) const {
    const std::size_t first = firsts_[BucketOf(name)];
    if (first == 0) return hashes_.size();
    std::size_t index = first - 1;
    while (index < hashes_.size() && hashes_[index] != name.Hash()) ++index;
    return index;
  }

  // Where the search for a name of each bucket starts, counted from 1; 0 when the bucket has none.
  std::uint8_t firsts_[kBuckets] = {};
  std::vector<std::uint64_t> hashes_;
  std::vector<Entry> entries_;
};

using TriggerList = BasicTriggerList<Trigger>;
using TriggerMap = BasicTriggerMap<Trigger>;
using SkillTriggerList = BasicTriggerList<SkillEffectTrigger>;

}  // namespace kalvor
