#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kalvor {

// The name of a trigger, talent or buff, reduced to a 64-bit hash. A literal is hashed by the compiler, so
// `HasTrigger("多重释放")` compares integers. A key does not keep its text.
class NameKey {
 public:
  constexpr NameKey() : NameKey(std::string_view()) {}
  consteval NameKey(const char* literal) : NameKey(std::string_view(literal)) {}
  constexpr NameKey(const std::string& name) : NameKey(std::string_view(name)) {}
  constexpr NameKey(std::string_view name) : hash_(Mix(kFnvOffset, name)) {}

  // The key of this name followed by `suffix`, without building that text.
  constexpr NameKey operator+(std::string_view suffix) const {
    NameKey longer;
    longer.hash_ = Mix(hash_, suffix);
    return longer;
  }

  constexpr std::uint64_t Hash() const { return hash_; }
  friend constexpr bool operator==(NameKey, NameKey) = default;
  friend constexpr auto operator<=>(NameKey, NameKey) = default;

 private:
  static constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325;
  static constexpr std::uint64_t kFnvPrime = 0x100000001b3;

  static constexpr std::uint64_t Mix(std::uint64_t hash, std::string_view text) {
    for (const char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    return hash;
  }

  std::uint64_t hash_;
};

}  // namespace kalvor

template <>
struct std::hash<kalvor::NameKey> {
  std::size_t operator()(kalvor::NameKey key) const noexcept { return key.Hash(); }
};
