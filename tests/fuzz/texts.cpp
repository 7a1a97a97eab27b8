/*
 * Feeds any text to the readers of boards, shapes and rich text, and checks what must hold for
 * whatever they accept. A board has to give one closed ring, a shape has to survive being turned,
 * and the HTML has to read like the stripped text. An error caught here is a valid refusal, while
 * a broken rule goes to Require and ends the process.
 */
#include <algorithm>

#include "config/tables.hpp"
#include "data/game_board.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/rich_text.hpp"
#include "fuzz/target.hpp"

namespace kalvor::fuzz {
namespace {

void WalkRing(MapInstance& map) {
  LocationInstance* const start = map.GetInitLocationInstance();
  LocationInstance* cell = start;
  // Counts the cells instead of waiting for the start to come round, so a road that loops
  // elsewhere cannot hang the walk.
  for (std::size_t left = map.GetValidLocations().size(); left > 0; --left) {
    LocationInstance* next = map.GetLocationInstance(cell->ClockwiseLocation);
    Require(next && next->IsOpen() && next->PreviousLocation == cell->Position, "The road is broken.");
    // With four cells, the first three steps must not reach the start and the fourth must.
    Require((next == start) == (left == 1), "The ring leaves out a cell.");
    cell = next;
  }
}

// What a reader of the HTML sees. Any markup but the translator's own is a fault.
std::string ReadHtml(std::string_view html) {
  constexpr std::pair<std::string_view, char> kEscapes[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"<br>", '\n'}};
  std::string text;
  // Decides which tag is accepted next. A nested span or a stray closing tag therefore falls
  // through to the last branch, where its "<" is refused.
  bool inSpan = false;
  while (!html.empty()) {
    const auto* escape = std::ranges::find_if(kEscapes, [&](const auto& row) { return html.starts_with(row.first); });
    if (escape != std::end(kEscapes)) {
      text += escape->second;
      html.remove_prefix(escape->first.size());
    } else if (html.starts_with(inSpan ? "</span>" : "<span style=\"")) {
      inSpan = !inSpan;
      html.remove_prefix(html.find('>') + 1);
    } else {
      Require(html[0] != '<' && html[0] != '>' && html[0] != '&', "Markup got through.");
      text += html[0];
      html.remove_prefix(1);
    }
  }
  Require(!inSpan, "A span is left open.");
  return text;
}

}  // namespace

void TryMapBoard(std::string_view input) {
  ConfigTables::Init(false);
  GameBoard board;
  try {
    board = GameBoard::Parse(input);
  } catch (const BoardError&) {
    return;
  }
  MapInstance map = MapFactory::CreateMapInstance(board);
  WalkRing(map);
}

void TryShape(std::string_view input) {
  const BlockShape shape{std::string(input)};
  try {
    // Called only for the error it may raise, so that text which gives no shape ends here.
    shape.Shape();
  } catch (const std::runtime_error&) {
    return;
  }
  for (int turns = 1; turns < 4; ++turns) {
    // Built anew from the turned Content, which puts the result of Rotate through the reader as
    // well.
    const BlockShape turned(shape.Rotate(turns).Content);
    Require(turned.GetValidBlockCount() == shape.GetValidBlockCount(), "A turn changes the number of cells.");
    Require(turned.Rotate(4 - turns).Shape() == shape.Shape(), "A full turn changes the shape.");
  }
}

// Descriptions go through the formatter before they are shown, so it gets the same texts.
void TryRichText(std::string_view input) {
  const std::string plain = ReplaceAll(StripRichText(input), "\r", "");
  for (const TextGround ground : {TextGround::Light, TextGround::Dark})
    Require(ReadHtml(TranslateRichText(input, ground)) == plain, "The HTML reads differently from the text.");
  try {
    // The result is dropped. The arguments are a text, a negative integer, a float and a very
    // large double, so the input's format specs can meet each kind.
    Format(input, "剑", -7, 0.25f, 1e300);
  } catch (const FormatError&) {  // The proper answer to a stray brace.
  }
}

}  // namespace kalvor::fuzz
