#include "config/command.hpp"

#include <algorithm>

#include "config/levels.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {
namespace {

// Where a command says how often it does a thing, or what level it gives.
struct CommandCount {
  std::string_view command;
  std::size_t index;
  Bounds bounds;
};

constexpr CommandCount kCommandCounts[] = {
    {"牌组加入卡片", 1, kRepeats},      // copies of a map card
    {"升级奖励", 0, kRepeats},          // the level, reached one level at a time
    {"属性检定剧情", 1, kRepeats},      // dice
    {"属性检定事件", 1, kRepeats},      // dice
    {"获得技能", 2, kAffixes},          // affixes of the new skill
    {"获得技能静默", 2, kAffixes},      // affixes of the new skill
    {"获得技能附带词条", 2, kAffixes},  // affixes of the new skill
    {"随机地点级别变化", 0, kLevels},   // the change of a location's level
    {"根据距离改变地点等级", 1, kLevels},
    {"按序随机地点级别变化", 1, kLevels},
    {"生成地图敌人", 1, kLevels},  // the new enemy's level, unless it is the hero's
    {"生成地图精英", 1, kLevels},
    {"触发战斗", 1, kLevels},  // the opponent's level
};

}  // namespace

void RequireCountsWithin(std::string_view command, const TextList& arguments, std::size_t firstIndex,
                         std::string_view field) {
  const auto* count = std::ranges::find(kCommandCounts, command, &CommandCount::command);
  if (count == std::end(kCommandCounts) || count->index >= arguments.size()) return;
  const std::string place = field.empty() ? Format("argvs[{0}]", count->index + firstIndex) : std::string(field);
  RequireWithin(count->bounds, arguments[count->index], place);
}

void Command::CheckNumbers() const { RequireCountsWithin(Type, Argvs); }

}  // namespace kalvor::cfg
