/*
 * Builds and grants the rewards that change a role itself, from money and experience to attributes
 * and commands. A constructor parses the arguments once and keeps the result, Describe words it
 * for the card, and Grant applies it when BaseBonus::Execute runs. Every Grant writes LastGetBonus
 * before it makes its change. Grants that only alter data return a finished task; those that open
 * a window or run a command are coroutines, so Execute announces the change only after they are
 * done.
 */
#include <algorithm>

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"
#include "data/trigger_text.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/transform.hpp"
#include "interpreter/command_manager.hpp"
#include "rules/bonus/bonus_kinds.hpp"
#include "rules/game_windows.hpp"
#include "rules/map_player_logic.hpp"

namespace kalvor::BonusKinds {
namespace {

// Takes an icon name, not an address, since IconAddress is applied here.
BonusCard MessageCard(std::string title, std::string description, std::string_view icon) {
  return {.title = std::move(title),
          .description = std::move(description),
          .icon = IconAddress(icon),
          .detail = BonusCard::Detail::Message};
}

// A number, or "ByLevel", a base and what each of the hero's levels adds, whoever receives it.
int ParseAmount(const Arguments& a) {
  // A plain amount that is not a number counts as 0 instead of stopping the offer.
  if (a.at(0) != "ByLevel") return TryParseInt(a[0]).value_or(0);
  const int heroLevel = GameRuntimeData::Instance().Zhujue()->Level;
  // "ByLevel", "100", "20" at hero level 5 gives 100 + 20 * 5 = 200. The saturating steps hold a
  // huge result at the limit of int, where ordinary overflow would be undefined.
  return SaturatingAdd(ParseInt(a.at(1)), SaturatingMul(ParseInt(a.at(2)), heroLevel));
}

class MoneyBonus final : public BaseBonus {
 public:
  // The amount is fixed here, so a level the hero gains between the offer and the grant does not
  // change it.
  MoneyBonus(const Arguments& a, MapPlayerPtr role) : BaseBonus(std::move(role)), money_(ParseAmount(a)) {}

  BonusCard Describe() const override { return MessageCard("金钱", Format("获得金钱{0}", money_), "coin"); }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = Format("金钱+{0}", money_);
    MapPlayerLogic::ChangeMoney(mapPlayer, money_);
    LogUtils::Log("获得金钱{0}", money_);
    return {};
  }

  int money_;
};

// Keeps the amount as configured; the card and the grant both pass it through ExpLogic::GetExp to
// learn what this role receives.
class ExpBonus final : public BaseBonus {
 public:
  ExpBonus(const Arguments& a, MapPlayerPtr role) : BaseBonus(std::move(role)), exp_(ParseAmount(a)) {}

  BonusCard Describe() const override {
    return MessageCard("经验", Format("获得经验{0}", ExpLogic::GetExp(exp_, mapPlayer)), "jingyan");
  }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = Format("经验+{0}", exp_);
    const int gain = ExpLogic::GetExp(exp_, mapPlayer);
    MapPlayerLogic::ChangeExp(mapPlayer, gain);
    LogUtils::Log("获得经验{0}", gain);
    return {};
  }

  int exp_;
};

// Looks the talent up when built and keeps a reference to the table row, so the config tables must
// outlive the bonus.
class TalentBonus final : public BaseBonus {
 public:
  TalentBonus(const Arguments& a, MapPlayerPtr role)
      : BaseBonus(std::move(role)), talent_(ConfigTables::Tables().TbTalent.Get(a.at(0))) {}

  BonusCard Describe() const override {
    return {.title = talent_.Name,
            .description = talent_.Desc,
            .icon = IconAddress("talnetnew"),
            .detail = BonusCard::Detail::Hint};
  }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = talent_.Key;
    mapPlayer->AddTalent(talent_);
    LogUtils::Log("获得天赋" + talent_.Key);
    return {};
  }

  const cfg::Talent& talent_;
};

class TriggerBonus final : public BaseBonus {
 public:
  // Values are written with "#" where the trigger needs a comma: "5#10" is stored as "5,10".
  TriggerBonus(const Arguments& a, MapPlayerPtr role)
      : BaseBonus(std::move(role)), trigger_(a.at(0), ReplaceAll(a.at(1), "#", ",")) {}

  // Title and icon stay empty and the detail stays None, so the card is text only and a click on
  // it opens nothing.
  BonusCard Describe() const override { return {.description = DescribeTrigger(trigger_)}; }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = trigger_.Key + ":" + trigger_.Value;
    MapPlayerLogic::GiveTrigger(mapPlayer, trigger_);
    LogUtils::Log("获得词条：{0} {1}", trigger_.Key, trigger_.Value);
    return {};
  }

  Trigger trigger_;
};

// One attribute and the amount to add to it, shared by the single and the multiple bonus. A
// negative amount lowers the attribute.
struct AttributeChange {
  AttributeChange(const std::string& attributeWord, const std::string& amount)
      : word(attributeWord), attribute(EnumExtensions::ConvertToRoleProperty(word)), value(ParseInt(amount)) {}

  void ApplyTo(MapPlayer& role) const {
    role.AdjustAttribute(attribute, value);
    LogUtils::Log("属性变化{0}+{1}", attribute, value);
  }

  // Has to stay declared before the attribute: members are initialised in declaration order, and
  // the constructor converts this member, not its parameter.
  std::string word;
  RoleProperty attribute;
  int value;
};

class AttributeBonus final : public BaseBonus {
 public:
  AttributeBonus(const Arguments& a, MapPlayerPtr role) : BaseBonus(std::move(role)), change_(a.at(0), a.at(1)) {}

  BonusCard Describe() const override {
    // Shows the word from the config, whereas LastGetBonus is written from the converted
    // attribute.
    return {.description = Format("{0}+{1}", change_.word, change_.value), .icon = std::string(kFallbackIcon)};
  }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = Format("{0}+{1}", change_.attribute, change_.value);
    change_.ApplyTo(*mapPlayer);
    return {};
  }

  AttributeChange change_;
};

class MultiAttributeBonus final : public BaseBonus {
 public:
  MultiAttributeBonus(const Arguments& a, MapPlayerPtr role) : BaseBonus(std::move(role)) {
    // Arguments come in pairs: "A", "5", "B", "-2" makes two changes. The test on i + 1 ends the
    // loop before a last argument that has no partner.
    for (std::size_t i = 0; i + 1 < a.size(); i += 2) changes_.emplace_back(a[i], a[i + 1]);
  }

  BonusCard Describe() const override {
    const auto lines = Transform(changes_, [](const AttributeChange& change) {
      // A negative number brings its own sign, so 5 reads "A+5" and -2 reads "A-2".
      return Format(change.value > 0 ? "{0}+{1}" : "{0}{1}", change.word, change.value);
    });
    return {.description = Join(lines, "\n")};
  }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = "多重属性变化";
    for (const AttributeChange& change : changes_) change.ApplyTo(*mapPlayer);
    return {};
  }

  std::vector<AttributeChange> changes_;
};

// Lets the player add cells to a role's board through a window, so the grant lasts as long as that
// window does.
class ExtendDantianBonus final : public BaseBonus {
 public:
  ExtendDantianBonus(const Arguments& a, MapPlayerPtr role) : BaseBonus(std::move(role)), count_(ParseInt(a.at(0))) {}

  BonusCard Describe() const override {
    BonusCard card = MessageCard("扩展丹田", "形状", "xingzhuang");
    // One cell is drawn whatever the count.
    card.shape = BlockShape("X");
    return card;
  }

 private:
  Task<> Grant() override {
    mapPlayer->LastGetBonus = Format("扩展丹田:{0}", count_);
    // The player of the layered battle mode is not the hero of the map.
    const MapPlayerPtr owner = mapPlayer->IsPlayer() ? mapPlayer : GameRuntimeData::Instance().Zhujue();
    // The wait keeps the log line, and the announcement in Execute, from coming before the cells
    // have been dealt with.
    co_await GameWindows::ExpandDantian(owner, count_);
    LogUtils::Log("扩展丹田{0}格", count_);
  }

  int count_;
};

class CommandBonus final : public BaseBonus {
 public:
  // The role is copied into the base and not moved, because the context is read from it as well.
  CommandBonus(const Arguments& a, const MapPlayerPtr& role) : BaseBonus(role), context_(CommandContext::Of(role)) {
    // at(0) throws on an empty list, so the range below never starts past the end.
    command_.Type = a.at(0);
    command_.Argvs.assign(a.begin() + 1, a.end());
  }

  // Commands are named for what they do, so the name serves as the title.
  BonusCard Describe() const override { return MessageCard(command_.Type, Text(), "wenhao"); }

 private:
  std::string Text() const { return command_.Type + " " + Join(command_.Argvs, " "); }

  Task<> Grant() override {
    // Written before the command runs, so whatever the command itself leaves in LastGetBonus
    // stays.
    mapPlayer->LastGetBonus = Text();
    LogUtils::Log("执行指令" + Text());
    co_await CommandManager::Instance().ExecuteCommand(context_, command_);
  }

  Command command_;
  CommandContext context_;  // Where the role stood when the bonus was offered.
};

}  // namespace

// None of the makers in this group yields null. An argument fetched with at() that is missing
// throws std::out_of_range before a bonus exists.
BonusPtr MakeMoneyBonus(const Arguments& a, const MapPlayerPtr& role) { return std::make_shared<MoneyBonus>(a, role); }

BonusPtr MakeExpBonus(const Arguments& a, const MapPlayerPtr& role) { return std::make_shared<ExpBonus>(a, role); }

BonusPtr MakeTalentBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<TalentBonus>(a, role);
}

BonusPtr MakeTriggerBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<TriggerBonus>(a, role);
}

BonusPtr MakeAttributeBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<AttributeBonus>(a, role);
}

BonusPtr MakeMultiAttributeBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<MultiAttributeBonus>(a, role);
}

BonusPtr MakeExtendDantianBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<ExtendDantianBonus>(a, role);
}

BonusPtr MakeCommandBonus(const Arguments& a, const MapPlayerPtr& role) {
  return std::make_shared<CommandBonus>(a, role);
}

}  // namespace kalvor::BonusKinds
