/*
 * Checks the translation of colour and size tags into HTML spans, the escaping of other markup,
 * and the shading of colours by the ground they stand on.
 */
#include "engine/scene/rich_text.hpp"

#include <gmock/gmock.h>

#include "engine/core/text.hpp"

namespace kalvor {
namespace {

using testing::HasSubstr;

// Cuts the part that spans have in common, so a plain span's opening tag shrinks to <"> and the
// expected texts stay short.
std::string Spans(std::string_view text) {
  return ReplaceAll(TranslateRichText(text), "span style=\"white-space:pre-wrap", "");
}

TEST(RichText, TranslatesTagsAndEscapesTheRest) {
  // Tags may overlap: in the third case the size closes first and the colour goes on over "c". An
  // unmatched closing tag vanishes, while an unknown tag or a malformed colour is kept as escaped
  // text.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"甲<color=red>乙</color>\n", R"(<">甲</span><;color:#b23a2e">乙</span><"><br></span>)"},
      {"<size=8>a<color=#00c>b</size>c",
       R"(<;font-size:24px">a</span><;color:#0000cc;font-size:24px">b</span><;color:#0000cc">c</span>)"},
      {"</color><img src=x>&", R"(<">&lt;img src=x&gt;&amp;</span>)"},
      {"<color=#12\">", R"(<">&lt;color=#12"&gt;</span>)"},
  };
  for (const auto& [text, html] : cases) EXPECT_EQ(Spans(text), html);
  EXPECT_EQ(StripRichText("<size=24>a<b</size>"), "a<b");
}

TEST(RichText, ShadesOnlyAColourThatWouldNotRead) {
  EXPECT_THAT(TranslateRichText("<color=#78D4E0>a", TextGround::Dark), HasSubstr("#78d4e0"));
  EXPECT_THAT(TranslateRichText("<color=#78D4E0>a", TextGround::Light), Not(HasSubstr("#78d4e0")));
  EXPECT_THAT(TranslateRichText("<color=black>a", TextGround::Dark), Not(HasSubstr("#23282d")));
}

}  // namespace
}  // namespace kalvor
