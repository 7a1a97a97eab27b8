#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <map>
#include <stdexcept>

namespace kalvor {

// A run of nodes in a linked list, up to a terminal node that is not part of it.
template <class T>
class LinkedListRange {
 public:
  using Node = typename std::list<T>::const_iterator;

  // A range that is not valid: it counts 0 and cannot be walked.
  LinkedListRange() = default;
  LinkedListRange(Node first, Node terminal) : first_(first), terminal_(terminal) { CheckValid(); }

  bool IsValid() const { return first_ != Node() && terminal_ != Node() && first_ != terminal_; }
  Node First() const { return first_; }
  Node Terminal() const { return terminal_; }
  int Count() const { return IsValid() ? static_cast<int>(std::distance(first_, terminal_)) : 0; }
  bool Contains(const T& value) const { return std::find(first_, terminal_, value) != terminal_; }

  Node begin() const {
    CheckValid();
    return first_;
  }
  Node end() const { return terminal_; }

 private:
  void CheckValid() const {
    if (!IsValid()) throw std::logic_error("Range is invalid.");
  }

  Node first_{};
  Node terminal_{};
};

// Any number of values for each key, in the order they were added. All lie in one linked list, each key's run followed
// by a terminal node of its own, so that changing one key never moves another's range.
template <class TKey, class TValue>
class MultiDictionary {
 public:
  using Range = LinkedListRange<TValue>;

  MultiDictionary() = default;
  // Not copyable: the ranges point into the list.
  MultiDictionary(MultiDictionary&&) = default;
  MultiDictionary& operator=(MultiDictionary&&) = default;

  // The number of keys.
  int Count() const { return static_cast<int>(ranges_.size()); }
  bool Contains(const TKey& key) const { return ranges_.contains(key); }
  bool Contains(const TKey& key, const TValue& value) const { return (*this)[key].Contains(value); }

  Range operator[](const TKey& key) const {
    const auto found = ranges_.find(key);
    return found == ranges_.end() ? Range() : found->second;
  }
  bool TryGetValue(const TKey& key, Range& range) const {
    range = (*this)[key];
    return range.IsValid();
  }

  void Add(const TKey& key, TValue value) {
    if (const Range range = (*this)[key]; range.IsValid()) {
      values_.insert(range.Terminal(), std::move(value));
      return;
    }
    const auto first = values_.insert(values_.end(), std::move(value));
    ranges_.emplace(key, Range(first, values_.emplace(values_.end())));
  }

  // Takes out the first equal value.
  bool Remove(const TKey& key, const TValue& value) {
    const Range range = (*this)[key];
    const auto match = std::find(range.First(), range.Terminal(), value);
    if (match == range.Terminal()) return false;
    if (match == range.First()) {
      if (std::next(match) == range.Terminal()) return RemoveAll(key);
      ranges_[key] = Range(std::next(match), range.Terminal());
    }
    values_.erase(match);
    return true;
  }

  bool RemoveAll(const TKey& key) {
    const Range range = (*this)[key];
    if (!range.IsValid()) return false;
    ranges_.erase(key);
    values_.erase(range.First(), std::next(range.Terminal()));
    return true;
  }

  void Clear() {
    ranges_.clear();
    values_.clear();
  }

  // Walks the (key, range) pairs.
  auto begin() const { return ranges_.begin(); }
  auto end() const { return ranges_.end(); }

 private:
  std::list<TValue> values_;
  std::map<TKey, Range> ranges_;
};

}  // namespace kalvor
