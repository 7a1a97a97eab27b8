/*
 * Checks the words that the game shows for attributes and skill types, and the rules by which a
 * skill record shows its name and answers to tags and type words. Display words and member names
 * are two separate vocabularies, and the tests pin down which one appears where.
 */
#include <gmock/gmock.h>

#include "config/record_text.hpp"
#include "config/records/skills.hpp"

namespace kalvor {
namespace {

using namespace EnumExtensions;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(DisplayWordsTest, ConvertBothWaysAndRefuseTheUnknown) {
  EXPECT_EQ(ConvertToRoleProperty("最高属性"), RoleProperty::Max);
  EXPECT_EQ(ConvertRolePropertyToString(RoleProperty::Gengu), "根骨");
  EXPECT_EQ(ConvertToSkillType("武器"), SkillType::Weapon);
  // The leading blank is not trimmed, so a known word is refused and the message repeats the input
  // as it was.
  EXPECT_THAT([] { ConvertToRoleProperty(" 臂力"); }, ThrowsMessage<std::exception>(StrEq("不支持的属性类型: 臂力")));
  // Enum values can hold numbers without a member, and these have to be refused too.
  EXPECT_THAT([] { ConvertRolePropertyToString(RoleProperty{7}); },
              ThrowsMessage<std::exception>(StrEq("不支持的属性类型:7")));
  EXPECT_THAT([] { ConvertToSkillType("拳"); }, ThrowsMessage<std::exception>(StrEq("不支持的技能类型:拳")));
  EXPECT_THROW(ConvertSkillTypeToString(SkillType{10}), std::out_of_range);
  EXPECT_THROW(GetAttrDesc(RoleProperty::All), std::out_of_range);
}

TEST(DisplayWordsTest, AreWhatTextsShowWhileRecordsAndKeysKeepMemberNames) {
  EXPECT_EQ(Format("{0}提高10点\n{1}降低10点", RoleProperty::Gengu, RoleProperty::Bili), "根骨提高10点\n臂力降低10点");
  EXPECT_EQ(ToText(RoleProperty::Max), "最高属性");
  EXPECT_EQ(Format("{0}系", SkillType::DaoJian), "刀剑系");
  // Records and keys use the member name Shenfa, where formatted text would show the Chinese word.
  EXPECT_EQ(cfg::EnumName(RoleProperty::Shenfa), "Shenfa");
  EXPECT_THAT(ToString(cfg::Skill{.Type = SkillType::Quan}), HasSubstr(",Type:Quan,"));
}

TEST(SkillRecordTest, ShowsItsNameInTheColourOfItsRarity) {
  const auto shown = [](int rare) { return cfg::Skill{.Name = "A", .Star = 2, .Rare = rare}.GetShowName(); };
  EXPECT_EQ(shown(1), "A(2级)");
  EXPECT_EQ(shown(5), "<color=#FF9532>A(2级)</color>");
  // Rarities outside 1 to 5 give an empty name, without falling back to the plain one.
  EXPECT_EQ(shown(0), "");
  EXPECT_EQ(shown(6), "");
}

TEST(SkillRecordTest, MatchesPartOfItsTagUnlessItIsNeverDrawn) {
  EXPECT_TRUE(cfg::Skill{.Tag = "不可随机"}.IsTagSkill(""));
  // 随机 is part of the tag 不可随机, so a plain search would match. The tag alone refuses it, but the
  // empty word still matches, and a further tag such as 剑 can be found beside it.
  EXPECT_FALSE(cfg::Skill{.Tag = "不可随机"}.IsTagSkill("随机"));
  EXPECT_TRUE(cfg::Skill{.Tag = "不可随机,剑"}.IsTagSkill("剑"));
  EXPECT_FALSE(cfg::Skill{.Tag = "拳"}.IsTagSkill("剑"));
}

TEST(SkillRecordTest, BelongsToTypeWords) {
  using enum SkillType;
  // The words are no simple sets. 所有 takes Special but leaves out Weapon and Passive, while 非刀剑
  // does take Weapon. 特殊, 非特殊 and 非所有 are refused even where the words alone would suggest a
  // match.
  const std::tuple<SkillType, const char*, bool> cases[] = {
      {Special, "所有", true}, {Weapon, "所有", false},   {Passive, "所有", false},   {Qimen, "奇门", true},
      {Quan, "刀剑", false},   {Weapon, "非刀剑", true},  {DaoJian, "非刀剑", false}, {Special, "特殊", false},
      {Quan, "非特殊", false}, {Weapon, "非所有", false},
  };
  for (const auto& [type, word, belongs] : cases) {
    EXPECT_EQ(TableExtensions::IsTypeSkill({.Type = type}, word), belongs) << word;
  }
}

}  // namespace
}  // namespace kalvor
