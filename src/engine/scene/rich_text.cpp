/*
 * Translates text with colour and size tags into HTML spans, or strips the tags. Scan splits the
 * text into tags and single characters, and both public functions differ just in what they do with
 * these. Colours are shifted until they contrast enough with the ground they are shown on, and
 * sizes are held within limits. What does not parse as a tag stays in the text as it is.
 */
#include "engine/scene/rich_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalvor {
namespace {

using Rgb = std::uint32_t;

constexpr Rgb kPaper = 0xEFE6D0;
constexpr Rgb kInk = 0x23282D;
constexpr double kLeastContrastOnPaper = 4.0;
constexpr double kLeastContrastOnInk = 6.0;
constexpr unsigned kSmallestSize = 24;
constexpr unsigned kLargestSize = 96;
// Counts the brackets too. A '<' with no '>' within this length is plain text.
constexpr std::size_t kLongestTag = 24;

struct NamedColour {
  std::string_view name;
  Rgb colour;
};
constexpr NamedColour kNamedColours[] = {{"red", 0xB23A2E},    {"green", 0x2F7D4F},  {"blue", 0x2F5FA8},
                                         {"yellow", 0xD9AE2B}, {"orange", 0xE07B22}, {"purple", 0x8248A8},
                                         {"cyan", 0x2A9AA8},   {"grey", 0x808080},   {"gray", 0x808080},
                                         {"black", kInk},      {"white", 0xFFFFFF},  {"magenta", 0xB8408F}};

// Succeeds only if the whole word is a number: an empty word, a stray character or an overflow
// gives nothing.
std::optional<unsigned> ParseDigits(std::string_view digits, int base) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<Rgb> ParseColour(std::string_view word) {
  for (const auto& [name, colour] : kNamedColours)
    if (name == word) return colour;
  if (!word.starts_with('#')) return std::nullopt;
  const auto value = ParseDigits(word.substr(1), 16);
  if (!value) return std::nullopt;
  switch (word.size() - 1) {
    // Spreads the digits over three bytes and doubles each: #abc becomes 0x0A0B0C, and times 0x11
    // that is 0xAABBCC.
    case 3: return ((*value & 0xF00) << 8 | (*value & 0xF0) << 4 | (*value & 0xF)) * 0x11;
    case 6: return value;
    // Drops the last two digits, the opacity: #11223344 becomes 0x112233.
    case 8: return *value >> 8;
    default: return std::nullopt;
  }
}

// From 0 for black to 1 for white, as the weights add up to 1. The power approximates the curve of
// sRGB.
double Luminance(Rgb colour) {
  const auto linear = [colour](int shift) { return std::pow((colour >> shift & 0xFF) / 255.0, 2.2); };
  return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

// Runs from 1 for equal luminance to 21 for black on white (1.05 / 0.05), whichever colour comes
// first.
double Contrast(Rgb a, Rgb b) {
  const double first = Luminance(a) + 0.05;
  const double second = Luminance(b) + 0.05;
  return std::max(first / second, second / first);
}

// On paper the weakest channel sinks fastest, so that a pastel turns into a deep colour and not into grey.
Rgb Darken(Rgb colour) {
  // The top byte must be zero, as the red channel is read here without a mask.
  const Rgb strongest = std::max({colour >> 16, colour >> 8 & 0xFF, colour & 0xFF});
  Rgb darker = 0;
  for (const int shift : {16, 8, 0}) {
    const Rgb channel = colour >> shift & 0xFF;
    // Rounded down, so a channel above zero shrinks by at least 1. 0xFFC0C0 becomes 0xF2ACAC: 255
    // to 242 at 95 percent, 192 to 172 at 90.
    darker |= channel * (channel == strongest ? 95 : 90) / 100 << shift;
  }
  return darker;
}

// Darkens the complement and turns it back, so black becomes 0x0D0D0D. The masks clear the top
// byte that `~` fills.
Rgb Lighten(Rgb colour) { return ~Darken(~colour & 0xFFFFFF) & 0xFFFFFF; }

// A colour with enough contrast is returned unchanged. Both loops end, as repeated steps lead to
// black or white, and these pass their limits.
Rgb Readable(Rgb colour, TextGround ground) {
  if (ground == TextGround::Light)
    while (Contrast(colour, kPaper) < kLeastContrastOnPaper) colour = Darken(colour);
  else
    while (Contrast(colour, kInk) < kLeastContrastOnInk) colour = Lighten(colour);
  return colour;
}

enum class TagKind { Colour, Size };

struct Tag {
  TagKind kind;
  std::optional<unsigned> value;  // none in a closing tag
  std::size_t length;
};

std::optional<Tag> ReadTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // For "<size=40>" `end` is 8, the inside is "size=40" and the tag's length is 9.
  const std::size_t end = text.substr(0, kLongestTag).find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view inside = text.substr(1, end - 1);
  if (inside == "/color") return Tag{TagKind::Colour, std::nullopt, end + 1};
  if (inside == "/size") return Tag{TagKind::Size, std::nullopt, end + 1};
  if (inside.starts_with("color="))
    if (const auto colour = ParseColour(inside.substr(6))) return Tag{TagKind::Colour, colour, end + 1};
  if (inside.starts_with("size="))
    if (const auto size = ParseDigits(inside.substr(5), 10)) return Tag{TagKind::Size, size, end + 1};
  return std::nullopt;
}

// Goes byte by byte where there is no tag. The bytes of a UTF-8 character are passed on in order
// and so stay whole.
template <class OnTag, class OnCharacter>
void Scan(std::string_view text, OnTag onTag, OnCharacter onCharacter) {
  while (!text.empty()) {
    const auto tag = ReadTag(text);
    if (tag)
      onTag(*tag);
    else
      onCharacter(text.front());
    text.remove_prefix(tag ? tag->length : 1);
  }
}

std::string OpenSpan(const std::vector<Rgb>& colours, const std::vector<unsigned>& sizes) {
  std::string span = "<span style=\"white-space:pre-wrap";
  if (!colours.empty()) {
    span += ";color:#";
    // Writes six digits from the highest down, so leading zeros are kept.
    for (int shift = 20; shift >= 0; shift -= 4) span += "0123456789abcdef"[colours.back() >> shift & 0xF];
  }
  if (!sizes.empty()) span += ";font-size:" + std::to_string(sizes.back()) + "px";
  return span + "\">";
}

void AppendEscaped(std::string& html, char character) {
  switch (character) {
    case '<': html += "&lt;"; break;
    case '>': html += "&gt;"; break;
    case '&': html += "&amp;"; break;
    case '\n': html += "<br>"; break;
    // Dropped, so that "\r\n" gives one line break.
    case '\r': break;
    default: html += character;
  }
}

}  // namespace

// Each stretch of one style gets a span of its own, so tags may overlap or stay open.
std::string TranslateRichText(std::string_view text, TextGround ground) {
  std::string html;
  // Separate stacks let tags cross: in "<color=red><size=30>a</color>b" the b loses the colour and
  // keeps the size.
  std::vector<Rgb> colours;
  std::vector<unsigned> sizes;
  bool inSpan = false;
  const auto closeSpan = [&] {
    if (inSpan) html += "</span>";
    inSpan = false;
  };
  Scan(
      text,
      [&](const Tag& tag) {
        // The next character opens a span with the new style, so tags in a row leave no empty
        // spans behind.
        closeSpan();
        const bool isColour = tag.kind == TagKind::Colour;
        auto& stack = isColour ? colours : sizes;
        // An opening tag pushes its adjusted value, so a size of 10 counts as 24. A closing tag
        // returns to the value before it, and one with nothing to close has no effect.
        if (tag.value)
          stack.push_back(isColour ? Readable(*tag.value, ground)
                                   : std::clamp(*tag.value, kSmallestSize, kLargestSize));
        else if (!stack.empty())
          stack.pop_back();
      },
      [&](char character) {
        if (!inSpan) html += OpenSpan(colours, sizes);
        inSpan = true;
        AppendEscaped(html, character);
      });
  closeSpan();
  return html;
}

// Removes the same tags that TranslateRichText understands. Nothing is escaped, as the result is
// plain text and not HTML.
std::string StripRichText(std::string_view text) {
  std::string plain;
  Scan(text, [](const Tag&) {}, [&](char character) { plain += character; });
  return plain;
}

}  // namespace kalvor
