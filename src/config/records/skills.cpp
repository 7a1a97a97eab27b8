/*
 * Gives a skill's coloured label and tests it against the tag or kind word of a request.
 */
#include "config/records/skills.hpp"

#include "engine/core/text.hpp"

namespace kalvor::cfg {

std::string Skill::GetShowName() const {
  static constexpr std::string_view kFormatByRarity[] = {
      "{0}({1}级)",
      "<color=#29BC30>{0}({1}级)</color>",
      "<color=#78D4E0>{0}({1}级)</color>",
      "<color=#FFA3FF>{0}({1}级)</color>",
      "<color=#FF9532>{0}({1}级)</color>",
  };
  // Rarity 1 takes index 0 and rarity 5 the last; 0 or 6 would read outside the array.
  if (Rare < 1 || Rare > std::ssize(kFormatByRarity)) return "";
  return Format(kFormatByRarity[Rare - 1], Name, Star);
}

bool Skill::IsTagSkill(std::string_view tag) const {
  // Part of `Tag` is enough to match. A skill tagged "不可随机" passes only for an empty tag.
  return tag.empty() || (Tag.find(tag) != std::string::npos && Tag != "不可随机");
}

bool TableExtensions::IsTypeSkill(const Skill& skill, std::string_view type) {
  using enum SkillType;
  if (type == "所有") {
    return skill.Type != Passive && skill.Type != Weapon && skill.Type != Armor && skill.Type != Accessory;
  }
  constexpr std::string_view kNot = "非";
  const bool negated = type.starts_with(kNot);
  if (negated) type.remove_prefix(kNot.size());
  for (const SkillType kind : {Quan, DaoJian, QiangGun, Qimen}) {
    // "非" flips the answer: for a Quan skill, "非" with Quan's word gives true != true, so false.
    if (type == EnumExtensions::ConvertSkillTypeToString(kind)) return (skill.Type == kind) != negated;
  }
  // An unknown word matches no skill, even after "非".
  return false;
}

}  // namespace kalvor::cfg
