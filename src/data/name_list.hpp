/*
 * Keeps each name twice, as a text to hand out and as a NameKey to search by. The two vectors run
 * parallel, so whatever changes one must change the other at the same index; readers get only
 * const access to the texts.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/name_key.hpp"

namespace kalvor {

// Names in the order added, repeats allowed, that can be searched without comparing texts.
class NameList {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;

  NameList() = default;
  NameList(std::initializer_list<std::string> names) {
    for (const std::string& name : names) push_back(name);
  }

  bool Contains(NameKey name) const { return std::ranges::find(keys_, name) != keys_.end(); }

  void push_back(std::string name) {
    // The key is made first, since the next line moves the text away.
    keys_.emplace_back(name);
    names_.push_back(std::move(name));
  }

  // Removes the first occurrence, if there is one.
  void Remove(NameKey name) {
    const auto found = std::ranges::find(keys_, name);
    if (found == keys_.end()) return;
    // The place in keys_ gives the place in names_. This erase comes first because erasing from
    // keys_ invalidates `found`.
    names_.erase(names_.begin() + (found - keys_.begin()));
    keys_.erase(found);
  }

  void clear() { *this = {}; }

  const std::vector<std::string>& Names() const { return names_; }
  const_iterator begin() const { return names_.begin(); }
  const_iterator end() const { return names_.end(); }
  std::size_t size() const { return names_.size(); }
  bool empty() const { return names_.empty(); }

  friend bool operator==(const NameList&, const NameList&) = default;

 private:
  std::vector<std::string> names_;
  std::vector<NameKey> keys_;
};

}  // namespace kalvor
