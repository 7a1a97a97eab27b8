#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/block_shape.hpp"
#include "data/fwd.hpp"

namespace kalvor {

// Stands in for an icon that is not named or cannot be loaded.
inline constexpr std::string_view kFallbackIcon = "Assets/UIResource/Icons_Items/gaoshoutiaozhanshu.png";

// The address of the item icon of that name; the fallback for an empty name.
std::string IconAddress(std::string_view name);
// The address of an avatar's head and shoulders.
std::string PortraitAddress(std::string_view avatar);

// Everything that a choice window shows of one offer.
struct BonusCard {
  // What a click on the card itself (not on its choose button) opens.
  enum class Detail {
    None,
    Hint,     // the hint window, with title and description
    Message,  // a message with the description
  };

  std::string title{};
  std::string description{};
  std::string icon{};                 // an address; empty on a card without an icon
  std::optional<BlockShape> shape{};  // drawn without its empty cells
  Detail detail = Detail::None;

  static BonusCard ForCollection(const cfg::BonusCollection& collection);
  static BonusCard ForMapCard(const cfg::MapCard& card);
  static BonusCard ForSkill(const cfg::Skill& skill);
  // With its shape, and with the affixes it carries.
  static BonusCard ForSkill(const SkillInstance& skill);
  static BonusCard ForSkillInstance(const SkillInstance& skill);
};

}  // namespace kalvor
