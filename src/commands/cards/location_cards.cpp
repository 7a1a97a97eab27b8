// Map cards that leave something on a cell or a street, or turn a cell into another kind of place.
#include "commands/cards/card_commands.hpp"
#include "config/tables.hpp"
#include "data/dialogs.hpp"
#include "run/map_game_manager.hpp"

namespace kalvor::CardCommands {
namespace {

constexpr int kWholeRun = 99;  // Ten-day periods.
// Shared by the healing cards and by the street income card, which gives it a negative percentage.
constexpr char kHeal[] = "恢复最大生命值百分比";
// Kept apart from the plain trap's key, so whoever wants to know of either kind has to ask for
// both, as UseStreetTrapCard does.
constexpr char kAdvancedTrap[] = "高级陷阱";

MapInstance::Cells StreetOf(const LocationInstance& cell) {
  return MapGameManager::MapInstance().GetStreet(cell.Position);
}

// ---- Marks

enum class Area { Cell, Street };

// What one marking card leaves behind. Register fills it by position or by name, so the order of
// the fields matters, and an entry that names no area marks the target cell alone.
struct Marking {
  Area area = Area::Cell;
  std::vector<LocationTriggerInstance> marks;
  std::string label{};   // What the view is told it marks.
  std::string action{};  // Where the log does not use the command's name.
  bool logsUse = false;
};

// Adds the marks to the target cell or to its whole street, without asking whether they are there
// already. Name and marking are taken by value because the coroutine still needs them after it has
// waited for the view.
Task<bool> Mark(CommandContext context, std::string name, Marking marking) {
  if (!IsAimed(context, marking.action.empty() ? name : marking.action)) co_return false;
  if (marking.logsUse) kLogger.Info(name);
  const MapInstance::Cells cells =
      marking.area == Area::Street ? StreetOf(*context.TargetLocation) : MapInstance::Cells{context.TargetLocation};
  for (LocationInstance* cell : cells) {
    // A cell gets its marks before the view is told, and the view is told once for each cell: 3
    // marks on a street of 4 cells make 12 triggers and 4 calls.
    for (const LocationTriggerInstance& mark : marking.marks) cell->AddTrigger(mark);
    co_await MapGameManager::Instance().MapGameUI().AddTriggerToLocation(marking.label, cell);
  }
  co_return true;
}

// Turns a marking into a command. The lambda keeps its own copy and hands a fresh one to each use,
// so one table entry serves any number of cards.
CommandFunc Marks(Marking marking) {
  return [=](CommandContext context, CommandArgs args) { return Mark(context, args.Name(), marking); };
}

// ---- Traps

LocationTriggerInstance Trap() {
  // Returns a new trigger at each call, so UseAdvancedTrapCard can change its copy without
  // touching the plain trap.
  return {kTrap, kWholeRun, {{"战斗开始时损失生命百分比", "35"}}, /*TriggerParseToEnemy=*/true};
}

Task<bool> UseTrapCard(CommandContext context, CommandArgs) {
  if (!context.TargetLocation) co_return false;
  // Looks for the plain trap's key before adding anything, so a refused card leaves the cell as it
  // was.
  if (Carries(*context.TargetLocation, kTrap)) co_return co_await RefuseAloud("指定点已经有陷阱了！");
  context.TargetLocation->AddTrigger(Trap());
  co_return co_await UITools::ShowMessageAsync("成功在指定点生成一个陷阱卡！");
}

// It also lures new enemies onto the cell, and several may lie on one.
Task<bool> UseAdvancedTrapCard(CommandContext context, CommandArgs) {
  if (!context.TargetLocation) co_return false;
  // Starts from the plain trap and so keeps its duration and its loss of life; only the key and
  // one more trigger differ.
  LocationTriggerInstance trap = Trap();
  trap.Key = kAdvancedTrap;
  trap.Triggers.emplace_back("敌人优先出现", "1");
  context.TargetLocation->AddTrigger(trap);
  co_return co_await UITools::ShowMessageAsync("成功在指定点生成一个高级陷阱卡！");
}

Task<bool> UseStreetTrapCard(CommandContext context, CommandArgs) {
  if (!context.TargetLocation) co_return false;
  for (LocationInstance* cell : StreetOf(*context.TargetLocation)) {
    // Cells with a trap of either kind are passed over. The card succeeds even if that leaves none
    // to fill, where UseTrapCard would refuse.
    if (!Carries(*cell, kTrap) && !Carries(*cell, kAdvancedTrap)) cell->AddTrigger(Trap());
  }
  co_return co_await UITools::ShowMessageAsync("成功在指定街道生成一排陷阱卡！");
}

// ---- Conversions, which last until the next ten-day settlement

struct Conversion {
  // The key of the record in TbLocation that the cell takes on.
  int locationId;
  const char* message;
};

constexpr Conversion kAdventure{24, "该地点变成了奇遇点"};
constexpr Conversion kShop{26, "生成了一个商店"};
constexpr Conversion kOldFriendShop{27, "生成了一个老友商店！"};
constexpr Conversion kAngelShop{28, "生成了一个天使商店！"};
constexpr Conversion kDevilShop{29, "生成了一个魔王商店！"};

// With the conversion as a template argument, each instance is a plain function with a command's
// signature and can go into the table directly. A reference argument needs an object with static
// storage, which the constants above have.
template <const Conversion& conversion>
Task<bool> ConvertTo(CommandContext context, CommandArgs args) {
  LocationInstance* cell = context.TargetLocation;
  if (!cell) co_return false;
  // Only the initial location settles a period, so nothing would ever turn it back.
  if (cell->LocationType() == LocationType::InitialLocation) co_return Fail(args.Name(), "不能改变初始点");
  cell->ChangeLocation(ConfigTables::Tables().TbLocation.Get(conversion.locationId));
  co_await UITools::ShowMessageAsync(conversion.message);
  co_return true;
}

// Stricter than the other three shops, which are registered as bare conversions: it wants a user
// and a cell where nobody stands, the hero included.
Task<bool> UseShopCard(CommandContext context, CommandArgs args) {
  if (!IsAimed(context, args.Name())) co_return false;
  if (!IsFree(context.TargetLocation)) co_return Fail(args.Name(), "地点上有其他角色");
  co_return co_await ConvertTo<kShop>(context, args);
}

// Adds the check for a user, but an occupied cell is accepted.
Task<bool> UseQiYuCard(CommandContext context, CommandArgs args) {
  if (!IsAimed(context, args.Name())) co_return false;
  co_return co_await ConvertTo<kAdventure>(context, args);
}

}  // namespace

// A mark lists its key, its duration in ten-day periods and its triggers, so the healing marks
// with 1 last a single period. The street income card lays three separate marks on each cell,
// while the strongest of the healing cards puts two triggers into one mark.
void RegisterLocationCards(CommandManager& commands) {
  using enum Area;
  commands.Register({
      {"使用回血卡", Marks({Cell, {{"恢复", 1, {{kHeal, "25"}}}}})},
      {"使用高级回血卡", Marks({Cell, {{"强力恢复", 1, {{kHeal, "40"}}}}})},
      {"使用究极回血卡", Marks({Cell, {{"究极回血", 1, {{"最大生命值百分比加成", "5"}, {kHeal, "50"}}}}})},
      {"使用永久回血卡", Marks({Cell, {{"永久回血", kWholeRun, {{kHeal, "25"}}}}})},
      {"使用强化点", Marks({.marks = {{"强者更强", 1, {{"最强两个属性加点", "1"}}}}, .logsUse = true})},
      {"使用街道收益卡", Marks({Street,
                                {{"收租", 1, {{"经验收益百分比", "100"}}},
                                 {"脑白金", 1, {{"金钱收益百分比", "100"}}},
                                 {"微不足道的陷阱", 1, {{kHeal, "-5"}}}}})},
      {"使用战争律动", Marks({.area = Street, .marks = {{"战争律动", 2, {{"等级提升", "1"}}}}, .label = "战争律动"})},
      {"使用群雄集结", Marks({.area = Street,
                              .marks = {{"群雄集结", 3, {{"敌人优先出现", "1"}}}},
                              .label = "群雄集结",
                              .action = "群雄集结"})},
      {"使用陷阱卡", UseTrapCard},
      {"使用高级陷阱卡", UseAdvancedTrapCard},
      {"使用街道陷阱卡", UseStreetTrapCard},
      {"使用商店卡", UseShopCard},
      {"使用奇遇卡", UseQiYuCard},
      {"使用老友商店", ConvertTo<kOldFriendShop>},
      {"使用天使商店", ConvertTo<kAngelShop>},
      {"使用魔王商店", ConvertTo<kDevilShop>},
  });
}

}  // namespace kalvor::CardCommands
