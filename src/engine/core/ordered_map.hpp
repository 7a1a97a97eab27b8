/*
 * Looks keys up by walking a vector of pairs in Locate, which gives the end for an absent key;
 * Find turns that into a null pointer, and the other keyed methods build on one or the other. An
 * entry is appended only after such a search has failed, which keeps keys unique. The mutable
 * iterators expose the key as well, so code that writes through them must not produce a second
 * equal key. The cost of a lookup grows with the number of entries.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kalvor {

// A small map that keeps its entries in the order of insertion. It is a vector searched from the front, so adding and
// erasing invalidate references into it.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    // Goes through Set, so a repeated key keeps its first place and takes its last value: {a,1},
    // {b,2}, {a,3} gives a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
  }

  // Null when the key is absent.
  Value* Find(KeyView key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  // With std::string keys the parameter is a string_view, so looking up a literal builds no
  // string.
  const Value* Find(KeyView key) const {
    const auto entry = Locate(key);
    return entry == end() ? nullptr : &entry->second;
  }
  bool Contains(KeyView key) const { return Locate(key) != end(); }
  // Returns a copy, which later changes to the map do not touch.
  Value GetOr(KeyView key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : std::move(fallback);
  }

  // The const overload does the search; the cast only takes off the constness that as_const put
  // on.
  Value& At(KeyView key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
  const Value& At(KeyView key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map.");
  }

  // An absent key is added with a default value, so even a read can grow the map; Find and GetOr
  // leave it as it is.
  Value& operator[](KeyView key) {
    if (Value* value = Find(key)) return *value;
    return entries_.emplace_back(Key(key), Value{}).second;
  }

  // A key that is present keeps its place.
  void Set(KeyView key, Value value) {
    if (Value* present = Find(key)) {
      *present = std::move(value);
    } else {
      entries_.emplace_back(Key(key), std::move(value));
    }
  }
  // False, and no change, when the key is present.
  bool TryAdd(KeyView key, Value value) {
    if (Contains(key)) return false;
    entries_.emplace_back(Key(key), std::move(value));
    return true;
  }

  bool Remove(KeyView key) {
    const auto entry = Locate(key);
    if (entry == entries_.cend()) return false;
    // Later entries move up by one, which keeps their order.
    entries_.erase(entry);
    return true;
  }
  // The predicate gets the whole pair, key and value; the result is the number of entries taken
  // out.
  template <class Predicate>
  std::size_t RemoveIf(Predicate isUnwanted) {
    return std::erase_if(entries_, isUnwanted);
  }

  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    for (const value_type& entry : entries_) keys.push_back(entry.first);
    return keys;
  }
  // In the same order as Keys, so equal positions in the two vectors belong to one entry.
  std::vector<Value> Values() const {
    std::vector<Value> values;
    values.reserve(size());
    for (const value_type& entry : entries_) values.push_back(entry.second);
    return values;
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

  // Order counts: {a,1}, {b,2} is not equal to {b,2}, {a,1}.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  const_iterator Locate(KeyView key) const {
    auto entry = begin();
    while (entry != end() && !(entry->first == key)) ++entry;
    return entry;
  }

  std::vector<value_type> entries_;
};

}  // namespace kalvor
