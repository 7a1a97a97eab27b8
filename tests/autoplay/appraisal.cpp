/*
 * Turns what is printed on skills, cards and answer buttons into numbers that can be compared. The
 * constructor reads the hero's attributes and picks the highest, on which the worth of attacks and
 * effects then depends. OfCard decides whether a card is a skill, an inner art or an effect and
 * hands it to the matching method, while OfAnswer judges buttons by price, health and key words.
 * An Appraisal refers to the hero and remembers his weakest placed skill, so he must outlive it,
 * and a changed board needs a new one.
 */
#include "autoplay/appraisal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "data/skill_instance.hpp"
#include "data/xinfa_instance.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

struct Word {
  std::string_view text;
  double worth;
};

// In each list the first word that a text holds decides.
constexpr Word kEffects[] = {
    {"武学", 1.2},   {"招式，挑", 1.2}, {"加入队伍", 2}, {"同路人", 2}, {"丹田", 1.3}, {"诅咒", 0.1}, {"最终伤害", 1.1},
    {"全属性", 1.1}, {"内力恢复", 1},   {"恢复内力", 1}, {"伤害", 0.8}, {"生命", 0.7}, {"根骨", 0.6}, {"身法", 0.6},
    {"内力", 0.6},   {"三选一", 0.8},   {"暴击", 0.6},   {"闪避", 0.6}, {"防御", 0.6}, {"金钱", 0.5},
};

// Worse than leaving is -2, a way out is -1, and an unlisted text gets 0 from OfAnswer and so
// beats leaving. A button with both 离开 and 商店 gets -1, because 离开 comes first.
constexpr Word kAnswers[] = {
    {"赌博", -2},     {"入股", -2},   {"诅咒", -2}, {"舍弃", -2}, {"打狗", -2}, {"重铸(", -2},   {"高难", -2},
    {"需要最高", -2}, {"天字号", -2}, {"拍卖", -2}, {"离开", -1}, {"取消", -1}, {"无视", -1},    {"放弃", -1},
    {"算了", -1},     {"婉拒", -1},   {"行囊", -1}, {"商店", 1},  {"购买", 1},  {"金钱奖励", 1}, {"捣毁", 1},
    {"救助", 1},      {"拾取", 1},    {"揭下", 1},  {"强化", 1},
};

double WorthOfWords(std::span<const Word> words, std::string_view text, double otherwise) {
  const auto word = std::ranges::find_if(words, [&](const Word& w) { return Contains(text, w.text); });
  return word == words.end() ? otherwise : word->worth;
}

// The first number of a text that speaks of money.
int PriceIn(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  const std::size_t first = text.find_first_of(kDigits);
  if (first == text.npos || !Contains(text, "金")) return 0;
  // "30金" gives 30. If the digits end the text, the length is too large and substr cuts it at the
  // end. A number that does not parse counts as 0.
  return TryParseInt(text.substr(first, text.find_first_not_of(kDigits, first) - first)).value_or(0);
}

// The whole board, free or covered: 5 empty cells and skills of 3 and 4 cells make 12.
int OpenCells(const MapPlayer& hero) {
  int cells = hero.Dantian.GetEmptyBlockCount();
  for (const SkillInstancePtr& skill : hero.EquippedSkills) cells += skill->GetValidBlockCount();
  return cells;
}

// A card carries no key of its skill, so the skill is found by shape and shown name together. The
// result points into the tables; null means that the card is no known skill.
const cfg::Skill* SkillOn(const BonusCard& card) {
  if (!card.shape) return nullptr;
  for (const cfg::Skill& skill : ConfigTables::Tables().TbSkills.DataList()) {
    if (skill.Shape.Content == card.shape->Content && Contains(card.title, skill.Name) &&
        skill.GetShowName() == card.title)
      return &skill;
  }
  return nullptr;
}

}  // namespace

Appraisal::Appraisal(const MapPlayer& hero) : hero_(hero) {
  for (const RoleProperty property : kAttributes) {
    attributes_[static_cast<std::size_t>(property)] = hero.GetFinalAttribute(property);
    // On a tie the attribute read first stays the best.
    if (Attribute(property) > Attribute(best_)) best_ = property;
  }
}

// Below 1 for an attack that draws on one of the hero's lesser attributes.
double Appraisal::Suitability(const cfg::Skill& skill) const {
  for (const SkillEffectTrigger& effect : skill.EffectTrigger) {
    if (effect.Name() != "附加伤害") continue;
    const RoleProperty property = EnumExtensions::ConvertToRoleProperty(effect.Argvs().front());
    // The first 附加伤害 effect decides. With a best attribute of 20, an attack that draws on one of
    // 10 gets 0.3 + 0.7 * 10 / 20 = 0.65. Max stands for no single attribute and would be out of
    // range for Attribute(), so it is answered first. The lower bound of 1 avoids dividing by
    // zero.
    return property == RoleProperty::Max ? 1 : 0.3 + 0.7 * Attribute(property) / std::max(Attribute(best_), 1);
  }
  return 1;
}

bool Appraisal::IsAttack(const cfg::Skill& skill) { return skill.TargetType.starts_with("enemy"); }

double Appraisal::OfSkill(const cfg::Skill& skill) const {
  constexpr double kByRarity[] = {1, 1.35, 1.8, 2.6, 3.3};
  constexpr double kByStar[] = {1, 1.7, 2.8, 4};
  // Clamping keeps both indexes inside the tables. Rarity 3 with two stars gives 1.8 * 1.7 = 3.06,
  // which a skill that is no attack halves to 1.53.
  const double worth = kByRarity[std::clamp(skill.Rare, 1, 5) - 1] * kByStar[std::clamp(skill.Star, 1, 4) - 1];
  return worth * (IsAttack(skill) ? Suitability(skill) : 0.5);
}

double Appraisal::OfSkill(const SkillInstance& skill) const {
  return OfSkill(skill.Data()) * (1 + 0.1 * skill.GetTriggerCount());
}

double Appraisal::ForItsRoom(const SkillInstance& skill) const {
  // The square root softens the cost of room: four cells halve the worth instead of quartering it.
  return OfSkill(skill) / std::sqrt(std::max(1, skill.GetValidBlockCount()));
}

double Appraisal::OfWeakestPlaced() const {
  if (!weakestPlaced_) {
    // An empty board leaves this infinite, so the min in OfGaining then falls back on the new
    // skill's own worth.
    weakestPlaced_ = HUGE_VAL;
    for (const SkillInstancePtr& placed : hero_.EquippedSkills)
      weakestPlaced_ = std::min(*weakestPlaced_, OfSkill(*placed));
  }
  return *weakestPlaced_;
}

double Appraisal::OfGaining(const cfg::Skill& skill) const {
  const double worth = OfSkill(skill);
  for (const SkillInstancePtr& placed : hero_.EquippedSkills) {
    // Once a placed skill of the same origin has three stars, another adds nothing.
    if (placed->Data().OriginSkill == skill.OriginSkill) return placed->Star >= 3 ? 0 : 0.8 * worth;
  }
  const auto twins = std::ranges::count(hero_.Skills, skill.Key, &SkillInstance::Key);
  const bool hasRoom = hero_.Dantian.GetEmptyBlockCount() >= skill.Shape.GetValidBlockCount();
  // Without room the new skill has to replace the weakest, which costs 0.8 of the lesser worth.
  // Worth 1 against a weakest of 0.5, with one twin owned, gives 1 - 0.4 + 0.25 = 0.85. Room is
  // judged by the number of cells, not by whether the shape fits.
  return (hasRoom ? worth : worth - 0.8 * std::min(worth, OfWeakestPlaced())) +
         0.25 * worth * static_cast<double>(twins);
}

double Appraisal::OfInnerArt(const cfg::Xinfa& art) const {
  int cells = 0;
  for (const auto& row : art.Shape.Shape()) cells += static_cast<int>(std::ranges::count(row, int(BlockType::Empty)));
  // An equal board gives -0.25 and one more cell gives 0.25, so only a larger one comes out
  // positive.
  return 0.5 * (cells - OpenCells(hero_)) - 0.25;
}

double Appraisal::OfEffect(std::string_view text) const {
  const bool raisesBest = Contains(text, EnumExtensions::ConvertRolePropertyToString(best_));
  // Naming the best attribute lifts a text to at least 0.9: one worth 0.6 by its words rises, one
  // worth 1.2 stays.
  return std::max(raisesBest ? 0.9 : 0, WorthOfWords(kEffects, text, 0.4));
}

double Appraisal::OfCard(const BonusCard& card) const {
  // The exact matches come first, because the word lists would also find something in the text of
  // a skill or an inner art.
  if (const cfg::Skill* skill = SkillOn(card)) return OfGaining(*skill);
  if (const cfg::Xinfa* art = ConfigTables::Tables().TbXinfa.GetOrDefault(card.title)) return OfInnerArt(*art);
  // He trades his first inner art for a better one, and then keeps the board that he has grown.
  if (Contains(card.title, "心法")) return hero_.EquippedXinfa->Data().Rare == 1 ? 1.5 : 0;
  return OfEffect(card.title + card.description);
}

double Appraisal::OfAnswer(std::string_view button) const {
  // Hurt means below 70 percent: 69 of 100 is (690 < 700), 70 is not. The 64-bit products cannot
  // overflow.
  const bool isHurt = std::int64_t{hero_.Health} * 10 < std::int64_t{hero_.MaxHealth()} * 7;
  // Tested first and lower than any listed word, so an answer that he cannot pay for ranks last
  // even if it offers rest.
  if (PriceIn(button) > hero_.Money()) return -3;
  if (Contains(button, "休息") || Contains(button, "睡觉")) return isHurt ? 2 : 0;
  if (isHurt && (Contains(button, "战") || Contains(button, "损失生命"))) return -2;
  return WorthOfWords(kAnswers, button, 0);
}

}  // namespace kalvor
