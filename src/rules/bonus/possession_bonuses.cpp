/*
 * Builds and grants the things a role comes to own: skills, cards, team-mates and an inner art.
 * Lookups and random draws happen while the bonus is made, so a card describes the thing already
 * chosen and Grant only hands it over. Skills and cards that cannot be found give a null bonus,
 * which callers have to test for. Bonuses that refer to config rows hold references, so the tables
 * must outlive them.
 */
#include <optional>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/core/transform.hpp"
#include "rules/battle_team_logic.hpp"
#include "rules/bonus/bonus_kinds.hpp"
#include "rules/trigger_generate_logic.hpp"

namespace kalvor::BonusKinds {
namespace {

// The default stands in only for an argument past the end of the list. One that is present is
// parsed, whatever it holds.
int IntOr(const Arguments& a, std::size_t index, int absent) { return index < a.size() ? ParseInt(a[index]) : absent; }

class SkillBonus final : public BaseBonus {
 public:
  // Decides only how the log line names the skill; LastGetBonus uses the key either way.
  enum class LogAs { ShowName, Key };

  SkillBonus(const cfg::Skill& skill, int triggerCount, LogAs logAs, const MapPlayerPtr& role)
      : BaseBonus(role),
        skill_(TriggerGenerateLogic::GenerateSkillInstance(role, &skill, triggerCount)),
        logName_(logAs == LogAs::Key ? skill.Key : skill.GetShowName()) {}

  // Its affixes are drawn already, so the card shows the very skill that a choice gives.
  BonusCard Describe() const override { return BonusCard::ForSkill(*skill_); }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = Format("{0}({1}级)", skill_->Key, skill_->Star);
    mapPlayer->AddSkill(skill_);
    LogUtils::Log("获得技能{0}({1}级)", logName_, skill_->Star);
    return {};
  }

  SkillInstancePtr skill_;
  std::string logName_;
};

// From `first` on the arguments are a rarity and, optionally, a tag, a trigger count and a star.
BonusPtr DrawSkillBonus(const Arguments& a, std::size_t first, std::optional<SkillType> type, SkillSource source,
                        const MapPlayerPtr& role) {
  // For a draw by type, `first` is 1 and the arguments might be type, "3", tag, "2", "1": rarity
  // 3, two triggers, star 1. For a draw by rarity the same list starts at 0.
  const int rare = ParseInt(a.at(first));
  // The word "所有" and a missing tag are treated alike, both handed to IsTagSkill as an empty tag.
  // The size is tested before the element is read.
  const std::string tag = first + 1 < a.size() && a[first + 1] != "所有" ? a[first + 1] : "";
  const int triggerCount = IntOr(a, first + 2, TriggerGenerateLogic::kRandom);
  const int star = IntOr(a, first + 3, 1);

  std::vector<const cfg::Skill*> candidates;
  // The run's pool limits the draw to skills the run can still give; the other source considers
  // every row of the table.
  if (source == SkillSource::RunPool) {
    candidates = GameRuntimeData::Instance().GetCanGetSkills();
  } else {
    for (const cfg::Skill& skill : ConfigTables::Tables().TbSkills.DataList()) candidates.push_back(&skill);
  }
  // Rarity and star must be equal, not merely reached, so without a star argument only one-star
  // skills remain. Only the local list shrinks; the run's pool keeps its entries.
  std::erase_if(candidates, [&](const cfg::Skill* skill) {
    return skill->Rare != rare || skill->Star != star || (type && skill->Type != *type) || !skill->IsTagSkill(tag);
  });
  // Checked before the draw, so the caller gets null and a log entry instead of a bonus without a
  // skill.
  if (candidates.empty()) {
    LogUtils::LogError(type ? "GenerateSkillInstance技能为空" : Format("技能稀有度{0}tag:{1}包含不存在", rare, tag));
    return nullptr;
  }
  return std::make_shared<SkillBonus>(*ToolsShared::GetRandomElement(candidates), triggerCount, SkillBonus::LogAs::Key,
                                      role);
}

class CardBonus final : public BaseBonus {
 public:
  CardBonus(const cfg::Card& card, MapPlayerPtr role) : BaseBonus(std::move(role)), card_(card) {}

  BonusCard Describe() const override {
    return {.title = card_.ShowName,
            .description = card_.Desc,
            .icon = IconAddress(card_.Icon.empty() ? "wenhao" : card_.Icon),
            .detail = BonusCard::Detail::Message};
  }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = card_.Key;
    mapPlayer->AddCard(card_);
    LogUtils::Log("获得卡牌" + card_.Key);
    return {};
  }

  const cfg::Card& card_;
};

// Carries a missing card through as a null bonus, so the three card makers need no test of their
// own.
BonusPtr CardBonusOf(const cfg::Card* card, const MapPlayerPtr& role) {
  return card ? std::make_shared<CardBonus>(*card, role) : nullptr;
}

// Without a tag, every card of that rarity is a candidate. A given tag must equal the card's tag
// in full, unlike the word search in BonusLogic.
const cfg::Card* DrawCard(int rare, std::optional<std::string> tag) {
  std::vector<const cfg::Card*> candidates;
  for (const cfg::Card& card : ConfigTables::Tables().TbCard.DataList()) {
    if (card.Rare == rare && (!tag || card.Tag == *tag)) candidates.push_back(&card);
  }
  return ToolsShared::GetRandomElement(candidates);
}

class TeamMateBonus final : public BaseBonus {
 public:
  // A role key, a level, an inner art, and the skills as "key#star|key#star".
  TeamMateBonus(const Arguments& a, MapPlayerPtr role)
      : BaseBonus(std::move(role)),
        teamMate_(BattleTeamLogic::GenerateMapPlayer(ConfigTables::Tables().TbRole.Get(a.at(0)), ParseInt(a.at(1)),
                                                     MapPlayer::Type::Other)) {
    // Takes the place of the basic inner art that GenerateMapPlayer puts on the role.
    teamMate_->EquippedXinfa = std::make_shared<XinfaInstance>(a.at(2), teamMate_);
    for (const std::string& entry : Split(a.at(3), '|')) {
      // "A#2|B#1" equips A at star 2 and B at star 1. An entry without "#" throws at skill.at(1),
      // since the star is required.
      const Arguments skill = Split(entry, '#');
      teamMate_->EquippedSkills.push_back(
          std::make_shared<SkillInstance>(skill.at(0), ParseInt(skill.at(1)), teamMate_));
    }
    // Comes last, when the inner art and all skills are on the role, so that they are there when
    // the triggers are set up.
    teamMate_->InitTriggers();
  }

  BonusCard Describe() const override {
    return {.title = Format("{0} 等级：{1}", teamMate_->Data().Name, teamMate_->Level),
            .description = "加入队伍，与你并肩作战。\n" + teamMate_->GetEquippedSkillsDesc(),
            .icon = PortraitAddress(teamMate_->Data().Avatar),
            .detail = BonusCard::Detail::Message};
  }

 private:
  Task<> Grant() override {
    // The receiving role only gets the text. The team-mate joins the run as a whole, whichever
    // role took the bonus.
    mapPlayer->LastGetBonus = teamMate_->Key;
    GameRuntimeData::Instance().AddTeamMate(teamMate_);
    LogUtils::Log("获得队友" + teamMate_->Key);
    return {};
  }

  MapPlayerPtr teamMate_;
};

std::string XinfaText(const cfg::Xinfa& xinfa) {
  auto healthTerms =
      Transform(xinfa.HpStats.Function, [](const TriggerF& term) { return term.Key + " × " + term.Value; });
  // Gives the health line a word to show when the inner art has no attribute terms.
  if (healthTerms.empty()) healthTerms.emplace_back("无");
  std::string text = Format("心法结构：{0}x{1}\n 基础生命加成：{2} 属性生命加成：{3}\n心法效果\n", xinfa.Shape.Width(),
                            xinfa.Shape.Height(), xinfa.HpStats.BaseHp, Join(healthTerms, "\n"));
  for (const cfg::InternalSkillEffect& effect : xinfa.UnlockEffects) {
    for (const Condition& condition : effect.Conditions) text += condition.Type + "：" + Join(condition.Argvs, ",");
    text += Format("{0} : {1}\n", effect.Type, effect.Argvs);
  }
  return text + "\n";
}

// Shows an inner art from its config row and swaps it in on the grant.
class ReplaceXinfaBonus final : public BaseBonus {
 public:
  ReplaceXinfaBonus(const Arguments& a, MapPlayerPtr role)
      : BaseBonus(std::move(role)), xinfa_(ConfigTables::Tables().TbXinfa.Get(a.at(0))) {}

  BonusCard Describe() const override {
    return {.title = xinfa_.Name, .description = XinfaText(xinfa_), .detail = BonusCard::Detail::Message};
  }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = xinfa_.Key;
    // The instance can wait until now because the card needs only the row. It is bound to the role
    // that receives it.
    mapPlayer->ReplaceXinfa(std::make_shared<XinfaInstance>(xinfa_, mapPlayer));
    LogUtils::Log("替换心法" + xinfa_.Key);
    return {};
  }

  const cfg::Xinfa& xinfa_;
};

}  // namespace

BonusPtr MakeSkillBonus(const Arguments& a, const MapPlayerPtr& role) {
  // at(1) throws when there are fewer than two arguments, which is why a[0] can be read unchecked
  // afterwards.
  const int star = ParseInt(a.at(1));
  const cfg::Skill* skill = ConfigTables::Tables().TbSkills.Get(a[0], star);
  if (!skill) {
    LogUtils::LogError("技能{0}星级{1}不存在", a[0], star);
    return nullptr;
  }
  return std::make_shared<SkillBonus>(*skill, IntOr(a, 2, TriggerGenerateLogic::kRandom), SkillBonus::LogAs::ShowName,
                                      role);
}

template <SkillSource Source>
BonusPtr MakeSkillTypeBonus(const Arguments& a, const MapPlayerPtr& role) {
  // The type takes argument 0, so the shared list begins at 1.
  return DrawSkillBonus(a, 1, EnumExtensions::ConvertToSkillType(a.at(0)), Source, role);
}

template <SkillSource Source>
BonusPtr MakeSkillRareBonus(const Arguments& a, const MapPlayerPtr& role) {
  return DrawSkillBonus(a, 0, std::nullopt, Source, role);
}

// The template bodies exist only in this source file, while BonusLogic takes the addresses of
// these four versions. Without the explicit instantiations the program would not link, and a new
// SkillSource needs its own pair.
template BonusPtr MakeSkillTypeBonus<SkillSource::RunPool>(const Arguments&, const MapPlayerPtr&);
template BonusPtr MakeSkillTypeBonus<SkillSource::WholeTable>(const Arguments&, const MapPlayerPtr&);
template BonusPtr MakeSkillRareBonus<SkillSource::RunPool>(const Arguments&, const MapPlayerPtr&);
template BonusPtr MakeSkillRareBonus<SkillSource::WholeTable>(const Arguments&, const MapPlayerPtr&);

BonusPtr MakeCardBonus(const Arguments& a, const MapPlayerPtr& role) {
  return CardBonusOf(ConfigTables::Tables().TbCard.GetOrDefault(a.at(0)), role);
}

BonusPtr MakeCardTagBonus(const Arguments& a, const MapPlayerPtr& role) {
  // The tag comes first and the rarity second, so "X", "2" draws a card of rarity 2 tagged X.
  return CardBonusOf(DrawCard(ParseInt(a.at(1)), a.at(0)), role);
}

BonusPtr MakeCardRareBonus(const Arguments& a, const MapPlayerPtr& role) {
  return CardBonusOf(DrawCard(ParseInt(a.at(0)), std::nullopt), role);
}

BonusPtr MakeTeamMateBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<TeamMateBonus>(a, role);
}

BonusPtr MakeReplaceXinfaBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<ReplaceXinfaBonus>(a, role);
}

}  // namespace kalvor::BonusKinds
