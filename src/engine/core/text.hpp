// The game's one way to write, read, split and join texts. All are UTF-8 and independent of the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvor {

// A text that is not the number or the pattern it should be.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value to be written. Reals take their shortest round-trip form, booleans are "True" and "False".
// Any other type takes part through a function `ToString(value)` in its own namespace.
class FormatArg {
 public:
  FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
  FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
  FormatArg(const char* text) : FormatArg(std::string_view(text)) {}
  FormatArg(float value) : kind_(Kind::Float), real_(value) {}
  FormatArg(double value) : kind_(Kind::Double), real_(value) {}
  template <std::same_as<bool> T>
  FormatArg(T value) : FormatArg(value ? "True" : "False") {}
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
  template <class T>
    requires requires(const T& value) { std::string(ToString(value)); }
  FormatArg(const T& value) : kind_(Kind::Custom), custom_{&value, &AppendCustom<T>} {}

  // `style` is what follows the colon of a placeholder.
  void AppendTo(std::string& out, std::string_view style = {}) const;

 private:
  enum class Kind : std::uint8_t { Text, Integer, Float, Double, Custom };
  struct Custom {
    const void* value;
    void (*append)(std::string&, const void*);
  };

  template <class T>
  static void AppendCustom(std::string& out, const void* value) {
    out += ToString(*static_cast<const T*>(value));
  }

  Kind kind_;
  union {
    std::string_view text_;
    std::int64_t integer_;
    double real_;
    Custom custom_;
  };
};

// Fills "{0}", "{1}"...; "{0:F2}" gives two decimals, "{0:P0}" a percentage, and "{{" and "}}" are braces.
// Surplus arguments are ignored; a missing one or a stray brace raises FormatError.
std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args);
// The same, with the arguments in a list.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatArgs(pattern, {FormatArg(args)...});
}

std::string ToText(FormatArg value);

// The whole text must be the number, with an optional sign and optional blanks around it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::uint64_t> TryParseUInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// These raise FormatError where the above yield nothing.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);

template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
  std::string out;
  std::string_view gap;
  for (const auto& piece : pieces) {
    out += gap;
    FormatArg(piece).AppendTo(out);
    gap = separator;
  }
  return out;
}

std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

}  // namespace kalvor
