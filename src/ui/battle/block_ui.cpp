/*
 * Dresses a cell from one table keyed by block type. The resting type and text are kept apart from
 * the picture on screen, so ShowPreview can cover the cell and ResetInitStatus can bring its look
 * back without asking the board.
 */
#include "ui/battle/block_ui.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.hpp"

namespace kalvor {
namespace {

struct CellLook {
  BlockType type;
  std::string_view imageIndex;
  std::string_view text;
  QRgb ground;
};

constexpr CellLook kLooks[] = {
    {BlockType::Locked, "7", "锁", 0x6B6A62},    {BlockType::Empty, "0", "", 0xBFB093},
    {BlockType::Metal, "5", "金", 0xA5842F},     {BlockType::Wood, "2", "木", 0x45774D},
    {BlockType::Water, "1", "水", 0x335F88},     {BlockType::Fire, "9", "火", 0xA03C29},
    {BlockType::Earth, "6", "土", 0x785637},     {BlockType::Void, "8", "无", 0x6C7178},
    {BlockType::Extention, "7", "扩", 0x6B6A62}, {BlockType::Omnipotent, "8", "万", 0x6C7178},
    {BlockType::Doggy, "5", "汪", 0xA5842F},
};

const CellLook& LookOf(BlockType type) {
  const auto* look = std::ranges::find(kLooks, type, &CellLook::type);
  // A block type needs a row in kLooks; one without throws before SetShape has changed anything.
  if (look == std::end(kLooks)) throw std::out_of_range("type");
  return *look;
}

}  // namespace

QColor BlockUI::GroundOf(BlockType type) { return LookOf(type).ground; }

void BlockUI::SetShape(BlockType type) {
  initText_ = LookOf(type).text;
  type_ = type;
  ResetInitStatus();
}

void BlockUI::SetLocked() {
  initText_ = LookOf(BlockType::Extention).text;
  type_ = BlockType::Locked;
  Object().SetText(initText_).Set("preview", "");
}

void BlockUI::SetSkillUsed(std::string cd) {
  // type_ stays as it was, so a later ResetInitStatus brings back the type's picture but keeps
  // this text until SetShape or SetLocked.
  initText_ = std::move(cd);
  Object().SetText(initText_);
  SetImageIndex("9");
}

void BlockUI::ShowPreview(bool fits) {
  SetImageIndex(fits ? "8" : "9");
  Object().Set("preview", fits ? "fits" : "blocked");
}

void BlockUI::ResetInitStatus() {
  SetImageIndex(LookOf(type_).imageIndex);
  Object().SetText(initText_).Set("preview", "");
}

void BlockUI::SetImageIndex(std::string_view index) {
  // imageIndex_ starts empty, so the "0" from Awake is still loaded; later repeats skip the
  // picture.
  if (index == imageIndex_) return;
  imageIndex_ = index;
  Object().SetPicture(Format("Assets/UIResource/Cell-Colors/{0}.png", index));
}

}  // namespace kalvor
