#pragma once

#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "config/record.hpp"
#include "engine/core/name_key.hpp"

namespace kalvor {

// `Get` of a key that the table lacks.
class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

namespace cfg {

struct Skill;

// The key of a record in any table: a name, a number, or a skill's name and star. It only views the name.
class RecordKey {
 public:
  explicit RecordKey(int number) : number_(number), hasNumber_(true) {}
  explicit RecordKey(std::string_view name) : name_(name) {}
  RecordKey(std::string_view name, int star) : name_(name), number_(star), hasNumber_(true) {}

  template <ConfigRecord T>
  static RecordKey Of(const T& record) {
    if constexpr (requires { record.Star; }) {
      return RecordKey(record.Key, record.Star);
    } else if constexpr (requires { record.Key; }) {
      return RecordKey(record.Key);
    } else if constexpr (requires { record.Id; }) {
      return RecordKey(record.Id);
    } else {
      return RecordKey(record.DefaultPoint);
    }
  }

  std::string ToString() const;
  friend bool operator==(const RecordKey&, const RecordKey&) = default;

  struct Hasher {
    // Not `noexcept`, so that the index stores each hash and does not hash a whole bucket anew at every search.
    std::size_t operator()(const RecordKey& key) const {
      return std::hash<std::string_view>()(key.name_) + static_cast<std::size_t>(key.number_);
    }
  };

 private:
  std::string_view name_;
  int number_ = 0;
  bool hasNumber_ = false;
};

// From key to place in the list: one type for all tables, which keeps this header quick to compile.
using RecordIndex = std::unordered_map<RecordKey, std::size_t, RecordKey::Hasher>;

void AddToIndex(RecordIndex& index, RecordKey key);
[[noreturn]] void ThrowKeyNotFound(std::string_view recordName, RecordKey key);

template <class T>
concept KeyedByNumber = requires(T record) { +record.Id; } || requires(T record) { record.DefaultPoint; };

// The records of one file. They never move.
template <class T>
class Table {
 public:
  using Record = T;
  using Key = std::conditional_t<KeyedByNumber<T>, int, std::string_view>;
  static constexpr bool kByStar = std::is_same_v<T, Skill>;

  Table() = default;
  // Throws `DuplicateKeyError`.
  explicit Table(std::vector<T> records) : dataList_(std::move(records)) {
    for (const T& record : dataList_) AddToIndex(dataMap_, RecordKey::Of(record));
  }
  Table(Table&&) = default;
  Table& operator=(Table&&) = default;

  // In file order.
  const std::vector<T>& DataList() const { return dataList_; }
  const RecordIndex& DataMap() const { return dataMap_; }

  const T* GetOrDefault(Key key) const
    requires(!kByStar)
  {
    return Find(RecordKey(key));
  }

  // Throws `KeyNotFoundError`.
  const T& Get(Key key) const
    requires(!kByStar)
  {
    const T* record = Find(RecordKey(key));
    if (!record) ThrowKeyNotFound(T::kRecordName, RecordKey(key));
    return *record;
  }

  const T& operator[](Key key) const
    requires(!kByStar)
  {
    return Get(key);
  }

  // The only lookup of the skills table. Null when there is no such skill at that star.
  const T* Get(std::string_view key, int star) const
    requires kByStar
  {
    return Find(RecordKey(key, star));
  }

 private:
  friend class Tables;

  const T* Find(const RecordKey& key) const {
    const auto found = dataMap_.find(key);
    return found == dataMap_.end() ? nullptr : &dataList_[found->second];
  }

  std::vector<T> dataList_;
  RecordIndex dataMap_;
};

}  // namespace cfg
}  // namespace kalvor
