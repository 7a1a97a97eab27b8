/*
 * Turns config rows and skill instances into the plain card a choice window draws. Names become
 * asset addresses here, so the makers pass on names and never paths. Nothing is cached: each call
 * builds a new card.
 */
#include "rules/bonus/bonus_card.hpp"

#include "config/records.hpp"
#include "data/skill_instance.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

std::string IconAddress(std::string_view name) {
  return name.empty() ? std::string(kFallbackIcon) : Format("Assets/UIResource/Icons_Items/{0}.png", name);
}

std::string PortraitAddress(std::string_view avatar) {
  return avatar.empty() ? std::string(kFallbackIcon) : Format("Assets/UIResource/Portraits/{0}.png", avatar);
}

BonusCard BonusCard::ForCollection(const cfg::BonusCollection& collection) {
  return {.title = collection.ShowName,
          .description = collection.Desc,
          .icon = IconAddress(collection.Icon),
          .detail = Detail::Hint};
}

BonusCard BonusCard::ForMapCard(const cfg::MapCard& card) {
  return {.title = card.ShowName, .description = card.Desc, .icon = IconAddress(card.Icon), .detail = Detail::Hint};
}

// Goes through a temporary instance, so a bare config row gets the same wording and shape as an
// owned skill.
BonusCard BonusCard::ForSkill(const cfg::Skill& skill) { return ForSkill(SkillInstance(skill)); }

// Builds on the shapeless card and adds the shape, so a change to ForSkillInstance shows in both.
BonusCard BonusCard::ForSkill(const SkillInstance& skill) {
  BonusCard card = ForSkillInstance(skill);
  card.shape = skill.Shape();
  return card;
}

BonusCard BonusCard::ForSkillInstance(const SkillInstance& skill) {
  return {.title = skill.GetShowName(),
          .description = skill.GetSkillDesc(),
          .icon = IconAddress(skill.Key),
          .detail = Detail::Hint};
}

}  // namespace kalvor
