#pragma once

#include <string>
#include <string_view>

namespace kalvor {

enum class TextGround { Light, Dark };

// Turns a game text into HTML. `<color=…>` becomes a shade of that colour that reads on the ground and `<size=…>` a
// legible size; everything else is escaped, and the result is balanced whatever the input.
std::string TranslateRichText(std::string_view text, TextGround ground = TextGround::Light);

// The text as the player reads it.
std::string StripRichText(std::string_view text);

}  // namespace kalvor
