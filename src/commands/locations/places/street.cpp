/*
 * Plays out the city gate and the street. Walking onto either runs a numbered road event first; a
 * menu then offers two shared pastimes or the place's own option, though on the street a random
 * story replaces the menu a quarter of the time. Staying on the street draws errands from the
 * command's arguments, tests the hero on the chosen one and pays him by the result.
 */
#include "commands/locations/places.hpp"
#include "commands/locations/script.hpp"

namespace kalvor::Locations {
namespace {

Task<> RoadEvent(CommandContext context) {
  // The first event is the uneventful walk.
  const int number = ToolsShared::GetRandomInt(0, 99) < 60 ? ToolsShared::GetRandomInt(2, 21) : 1;
  // Six walks in ten draw an event from 2 to 21, and the rest play number 1.
  return RunEvent(std::move(context), Format("道路移动{0}", number));
}

// Not a coroutine: the money changes as soon as this is called, and the returned task only shows
// the message.
Task<> GainMoney(MapPlayerPtr hero, int money) {
  ChangeMoney(hero, money);
  return Say(Format("{0}获得了{1}金钱", hero->PlayerName, money));
}

Task<> GainExp(MapPlayerPtr hero, int exp) {
  ChangeExp(hero, exp);
  return Say(Format("{0}获得了{1}经验", hero->PlayerName, exp));
}

Task<> Exercise(MapPlayerPtr hero) {
  using enum RoleProperty;
  const RoleProperty attribute = ToolsShared::GetRandomElement({Bili, Shenfa, Gengu, Wuxing});
  hero->AdjustAttribute(attribute, 1);
  return Say(Format("{0}的{1}属性增加了1点", hero->PlayerName, attribute));
}

// Gate and street share two options. Yields true when the player takes the place's own.
Task<bool> OfferPastimes(MapPlayerPtr hero, std::string scene, std::string ownOption) {
  // The values are positions in the option list below, so both must keep the same order.
  enum { kOwn, kLookAround, kExercise };
  const int choice =
      co_await Ask(AskWhatToDo(*hero, scene), {ownOption, "见闻(获得一定经验值)", "锻炼(随机提高一项属性值)"});
  if (choice == kLookAround) {
    LogChoice(*hero, "见闻");
    co_await GainExp(hero, RollWage(1, 15, hero->GetExpBenefitRatio()));
  } else if (choice == kExercise) {
    LogChoice(*hero, "锻炼");
    co_await Exercise(hero);
  }
  co_return choice == kOwn;
}

struct Errand {
  RoleProperty attribute;
  std::string reward;
  int target;
  std::string option;
};

// Level 10 gives a target of 35 when easy and 43 when hard. The shown chance falls by 10% for each
// point of gap above 2: an attribute of 28 against 35 leaves a gap of 7 and shows 50%.
Errand DrawErrand(const MapPlayer& hero, const std::string& attributeWord, const std::string& reward) {
  const RoleProperty attribute = EnumExtensions::ConvertToRoleProperty(attributeWord);
  const bool isEasy = ToolsShared::GetRandomInt(1, 2) == 1;
  const int target = CeilToInt(isEasy ? 2.0 * hero.Level + 15 : 2.5 * hero.Level + 18);
  // Only an estimate: the two dice are not evenly spread.
  const double gap = static_cast<double>(target) - hero.GetFinalAttribute(attribute);
  const auto chance = static_cast<float>(std::clamp(1 - (gap - 2) / 10, 0.0, 1.0));
  return {attribute, reward, target,
          Format("获得{0}({1}检定,概率:{2}%)", reward, attributeWord, FloorToInt(chance * 100))};
}

// A failed check still pays a third. At level 10 the factor is 2, so target 35 and attribute 20
// give money of (11 + 40) * 2 = 102, or 34 on failure. A reward word other than these two pays
// nothing.
Task<> PayErrand(MapPlayerPtr hero, Errand errand, bool succeeded) {
  const auto value = static_cast<float>(hero->GetFinalAttribute(errand.attribute));
  const float levelFactor = static_cast<float>(hero->Level) * 0.1f + 1;
  const auto pay = [&](float base) { return FloorToInt(base * levelFactor / (succeeded ? 1.0f : 3.0f)); };
  if (errand.reward == "金钱") {
    const int wholeThird = errand.target / 3;
    co_await GainMoney(hero, pay(static_cast<float>(wholeThird) + 2 * value));
  } else if (errand.reward == "经验") {
    co_await GainExp(hero, pay(1.2f * value + static_cast<float>(errand.target) / 4.5f));
  }
}

}  // namespace

Task<> CityGate(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  co_await RoadEvent(context);
  if (co_await OfferPastimes(hero, "这里是江州的大门，往来的人群络绎不绝。", "探险(触发一项随机事件)")) {
    LogChoice(*hero, "探险");
    co_await RunEvent(context, "随机选择剧情合集");
  }
}

Task<> StreetWalk(CommandContext context) {
  const MapPlayerPtr hero = context.SourcePlayer;
  co_await RoadEvent(context);
  if (ToolsShared::ProbabilityTest(0.25)) {
    co_await RunEvent(context, "随机选择剧情合集");
  } else if (co_await OfferPastimes(hero, "这里是江州的街道，行人匆匆。", "零工(获得一定金钱)")) {
    LogChoice(*hero, "零工");
    co_await GainMoney(hero, RollWage(1, 10, hero->GetMoneyBenefitRatio()));
  }
}

Task<bool> StreetStay(CommandContext context, CommandArgs args) {
  const MapPlayerPtr hero = context.SourcePlayer;
  if (args.Count() == 0) args.Fail("there is nothing to choose from");
  std::vector<Errand> errands;
  std::vector<std::string> options;
  for (const std::string& entry : ToolsShared::GetRandomElementListInList(args.All(), 3)) {
    // An entry reads attribute#reward, and both parts are needed.
    const std::vector<std::string> words = Split(entry, '#');
    if (words.size() < 2) args.Fail(entry + " names no reward");
    errands.push_back(DrawErrand(*hero, words[0], words[1]));
    // Grows in step with errands, so the index that Ask yields fits both lists.
    options.push_back(errands.back().option);
  }

  const Errand errand = errands.at(co_await Ask("需要做什么呢？", options));
  LogChoice(*hero, errand.option);
  const bool succeeded = co_await GameWindows::ShowCheck(hero, errand.attribute, 2, errand.target);
  co_await PayErrand(hero, errand, succeeded);
  co_return true;
}

}  // namespace kalvor::Locations
