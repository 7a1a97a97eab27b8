/*
 * Translates attributes and skill types to and from the words used in texts, and spells
 * enumeration values by member name. The conversions share two linear searches over constant word
 * tables, one by text and one by value, and each caller supplies the complaint that opens the
 * exception message. Member names take a separate path, which falls back to the number instead of
 * throwing.
 */
#include "config/enums.hpp"

#include <algorithm>
#include <stdexcept>

#include "config/enum_names.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {
namespace {

template <class T>
struct Word {
  T value;
  std::string_view text;
};

constexpr Word<RoleProperty> kPropertyWords[] = {
    {RoleProperty::All, "全属性"},   {RoleProperty::Bili, "臂力"},   {RoleProperty::Shenfa, "身法"},
    {RoleProperty::Gengu, "根骨"},   {RoleProperty::Wuxing, "悟性"}, {RoleProperty::Fuyuan, "福缘"},
    {RoleProperty::Max, "最高属性"},
};

// All and Max have no entry, so asking for their description throws.
constexpr Word<RoleProperty> kAttributeDescriptions[] = {
    {RoleProperty::Bili, "影响大部分技能造成的伤害"},
    {RoleProperty::Shenfa, "影响行动速率、命中率和闪避率"},
    {RoleProperty::Gengu, "影响生命值和防御力"},
    {RoleProperty::Wuxing, "影响获得的经验"},
    {RoleProperty::Fuyuan, "影响获得的金钱以及技能获得词条的概率"},
};

constexpr Word<SkillType> kSkillTypeWords[] = {
    {SkillType::Quan, "拳脚"},   {SkillType::DaoJian, "刀剑"}, {SkillType::QiangGun, "枪棍"},
    {SkillType::Qimen, "奇门"},  {SkillType::Special, "特殊"}, {SkillType::Passive, "被动"},
    {SkillType::Weapon, "武器"}, {SkillType::Armor, "护具"},   {SkillType::Accessory, "饰品"},
};

template <class T>
T ValueOf(std::span<const Word<T>> words, std::string_view text, std::string_view complaint) {
  const auto found = std::ranges::find(words, text, &Word<T>::text);
  if (found == words.end()) throw std::invalid_argument(Format("{0}{1}", complaint, text));
  return found->value;
}

template <class T>
std::string TextOf(std::span<const Word<T>> words, T value, std::string_view complaint) {
  const auto found = std::ranges::find(words, value, &Word<T>::value);
  // Cast to a number because formatting the enum itself would look up its word and, for an unknown
  // value, come back here.
  if (found == words.end()) throw std::out_of_range(Format("{0}{1}", complaint, static_cast<int>(value)));
  return std::string(found->text);
}

}  // namespace

RoleProperty EnumExtensions::ConvertToRoleProperty(std::string_view value) {
  // The type is spelled out because it cannot be deduced through the conversion from array to
  // span.
  return ValueOf<RoleProperty>(kPropertyWords, value, "不支持的属性类型:");
}

std::string EnumExtensions::ConvertRolePropertyToString(RoleProperty value) {
  return TextOf<RoleProperty>(kPropertyWords, value, "不支持的属性类型:");
}

SkillType EnumExtensions::ConvertToSkillType(std::string_view value) {
  return ValueOf<SkillType>(kSkillTypeWords, value, "不支持的技能类型:");
}

std::string EnumExtensions::ConvertSkillTypeToString(SkillType skillType) {
  return TextOf<SkillType>(kSkillTypeWords, skillType, "skillType is out of range: ");
}

std::string EnumExtensions::GetAttrDesc(RoleProperty property) {
  return TextOf<RoleProperty>(kAttributeDescriptions, property, "property is out of range: ");
}

std::string detail::NameAmong(std::span<const EnumMember> members, bool isBitSet, int value) {
  std::vector<std::string> names;
  // Bits are cleared as members claim them, and one left over turns the whole result into a
  // number: TriggerType 3 gives "Arrive, Pass", but 5 gives "5".
  int unnamedBits = value;
  for (const EnumMember& member : members) {
    if (member.name.empty()) continue;
    // An exact match wins, and it is the only way 0 gets a name, as it shares no bit with a
    // member.
    if (member.value == value) return std::string(member.name);
    if (isBitSet && (value & member.value) != 0) {
      names.emplace_back(member.name);
      unnamedBits &= ~member.value;
    }
  }
  return names.empty() || unnamedBits != 0 ? ToText(value) : Join(names, ", ");
}

}  // namespace kalvor::cfg
