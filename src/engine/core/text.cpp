/*
 * Turns values into text through numbered patterns, reads numbers and booleans back, and cuts,
 * trims and replaces text. Fill drives the writing: it copies the plain stretches of a pattern and
 * hands each placeholder to FormatArg::AppendTo, where the value's kind picks the routine. Numbers
 * are read through ReadNumber, which yields nothing on bad input; the Parse functions pass such a
 * result to OrRaise, which throws. No state is kept between calls.
 */
#include "engine/core/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>

namespace kalvor {
namespace {

// from_chars stops at the first character that does not fit, so the check of `end` is what refuses
// "12a". `error` covers an empty text and a value out of the type's range.
template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  if (error != std::errc() || end != text.end()) return std::nullopt;
  return value;
}

template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is dropped here. "+-5" keeps its plus and is refused;
  // without the second test it would read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<Number> value = ReadWhole<Number>(text);
  // For reals, from_chars also accepts "inf" and "nan"; neither counts as a number here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

template <class Value>
Value OrRaise(std::optional<Value> value, std::string_view text, std::string_view expected) {
  if (!value) throw FormatError(Format("\"{0}\" is not {1}.", text, expected));
  return *value;
}

void AppendInteger(std::string& out, std::int64_t value) {
  const fmt::format_int digits(value);
  out.append(digits.data(), digits.size());
}

template <class Real>
void AppendShortest(std::string& out, Real value) {
  constexpr Real kExactWholes = 1 << 24;  // Below this a whole number needs all its digits, even as a float.
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value > 0 ? "Infinity" : "-Infinity";
  } else if (std::abs(value) < kExactWholes && value == std::trunc(value)) {
    // Going through an integer also writes -0.0 as "0".
    AppendInteger(out, static_cast<std::int64_t>(value));
  } else {
    fmt::format_to(std::back_inserter(out), "{}", value);
  }
}

// `style` must not be empty. A letter alone means two decimals, and more than 15 are refused.
void AppendStyled(std::string& out, double value, std::string_view style) {
  constexpr unsigned kMostDecimals = 15;
  const char letter = style.front();
  const std::optional<unsigned> decimals = style.size() == 1 ? 2 : ReadWhole<unsigned>(style.substr(1));
  if (!Contains("FfPp", {&letter, 1}) || !decimals || *decimals > kMostDecimals) {
    throw FormatError(Format("\"{0}\" is not a number style.", style));
  }
  const bool isPercentage = letter == 'P' || letter == 'p';
  // With "F2", 0.125 becomes 12.5, rounds to 13 and is written as "0.13"; with "P1", 0.256 becomes
  // 256 and then "25.6%".
  const double scale = std::pow(10.0, *decimals);
  // Halves round away from zero, as a player would round them; adding 0 turns -0 into 0.
  const double rounded = std::round(value * (isPercentage ? 100 : 1) * scale) / scale + 0.0;
  fmt::format_to(std::back_inserter(out), "{:.{}f}", rounded, *decimals);
  if (isPercentage) out += '%';
}

struct Placeholder {
  std::size_t index;
  std::string_view style;
  std::size_t length;  // With its braces.
};

// `text` begins with a brace.
std::optional<Placeholder> ReadPlaceholder(std::string_view text) {
  // Nearly all are a single digit, and a battle fills thousands.
  if (text.size() > 2 && text[0] == '{' && text[1] >= '0' && text[1] <= '9' && text[2] == '}') {
    return Placeholder{static_cast<std::size_t>(text[1] - '0'), {}, 3};
  }
  const std::size_t close = text.find('}');
  if (close == 0 || close == text.npos) return std::nullopt;
  // For "{12:F1}", `close` is 6, the field is "12:F1", the index 12, the style "F1" and the length
  // 7. Blanks around the index are refused, as ReadWhole does not trim.
  const std::string_view field = text.substr(1, close - 1);
  const std::size_t colon = field.find(':');
  const auto index = ReadWhole<std::size_t>(field.substr(0, colon));
  if (!index) return std::nullopt;
  return Placeholder{*index, colon == field.npos ? std::string_view() : field.substr(colon + 1), close + 1};
}

std::string_view::iterator FindBrace(std::string_view text) {
  // One comparison rules out nearly every byte: as signed values, those of Chinese characters lie below the braces too.
  const auto mayBeBrace = [](signed char byte) { return byte >= '{'; };
  for (auto place = text.begin();; ++place) {
    // '|' and '~' pass the quick test as well, so the loop steps over them and searches on.
    place = std::find_if(place, text.end(), mayBeBrace);
    if (place == text.end() || *place == '{' || *place == '}') return place;
  }
}

std::string Fill(std::string_view pattern, std::span<const FormatArg> args) {
  constexpr std::size_t kRoomPerArgument = 16;
  std::string out;
  out.reserve(pattern.size() + kRoomPerArgument * args.size());
  for (std::string_view rest = pattern;;) {
    const auto brace = FindBrace(rest);
    if (brace != rest.begin()) out += std::string_view(rest.begin(), brace);
    rest = {brace, rest.end()};
    if (rest.empty()) return out;
    // Doubled braces must be tested before placeholders: "{{{0}}}" filled with 5 gives "{5}", and
    // "{{0}}" gives "{0}" without using an argument.
    if (rest.size() > 1 && rest[1] == rest[0]) {
      out += rest[0];
      rest.remove_prefix(2);
      continue;
    }
    const std::optional<Placeholder> placeholder = ReadPlaceholder(rest);
    if (!placeholder || placeholder->index >= args.size()) {
      throw FormatError("The pattern \"" + std::string(pattern) + "\" cannot be filled.");
    }
    // The scan goes on behind the placeholder in the pattern, so braces inside an argument's text
    // are written as they are.
    args[placeholder->index].AppendTo(out, placeholder->style);
    rest.remove_prefix(placeholder->length);
  }
}

}  // namespace

// Text and custom values are tested first and ignore the style; only numbers reach AppendStyled.
void FormatArg::AppendTo(std::string& out, std::string_view style) const {
  if (kind_ == Kind::Text) {
    out += text_;
  } else if (kind_ == Kind::Custom) {
    custom_.append(out, custom_.value);
  } else if (!style.empty()) {
    AppendStyled(out, kind_ == Kind::Integer ? static_cast<double>(integer_) : real_, style);
  } else if (kind_ == Kind::Integer) {
    AppendInteger(out, integer_);
  } else if (kind_ == Kind::Float) {
    // Narrowing back to float keeps the digits short: 0.1f gives "0.1", while the same value as a
    // double would need many more.
    AppendShortest(out, static_cast<float>(real_));
  } else {
    AppendShortest(out, real_);
  }
}

std::string FormatArgs(std::string_view pattern, std::initializer_list<FormatArg> args) { return Fill(pattern, args); }

std::string FormatList(std::string_view pattern, const std::vector<std::string>& args) {
  // The temporary arguments only view the strings in `args`, which outlive the call. All are
  // texts, so a style in the pattern has no effect.
  return Fill(pattern, std::vector<FormatArg>(args.begin(), args.end()));
}

std::string ToText(FormatArg value) {
  std::string out;
  value.AppendTo(out);
  return out;
}

std::optional<int> TryParseInt(std::string_view text) { return ReadNumber<int>(text); }
std::optional<std::uint64_t> TryParseUInt64(std::string_view text) { return ReadNumber<std::uint64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return ReadNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return ReadNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const auto spells = [word = Trim(text)](std::string_view lowerCase) {
    // `lowerCase` must hold only the letters a to z, since the capital is computed from it. Texts
    // of different length are never equal.
    return std::ranges::equal(word, lowerCase, [](char c, char lower) { return c == lower || c == lower - 'a' + 'A'; });
  };
  if (spells("true")) return true;
  if (spells("false")) return false;
  return std::nullopt;
}

int ParseInt(std::string_view text) { return OrRaise(TryParseInt(text), text, "an integer"); }
float ParseFloat(std::string_view text) { return OrRaise(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return OrRaise(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return OrRaise(TryParseBool(text), text, "true or false"); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  constexpr std::size_t kUsualPieces = 4;
  std::vector<std::string> pieces;
  pieces.reserve(kUsualPieces);
  // An empty separator would be found at 0 forever without shortening the text, so it skips the
  // loop and the whole text is the one piece.
  for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // The result is a view into the caller's text, empty when there are only blanks.
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again, and an empty `from` leaves the text unchanged. Matches
  // are taken from the left: replacing "aa" by "b" in "aaa" gives "ba".
  return Join(Split(text, from), to);
}

}  // namespace kalvor
