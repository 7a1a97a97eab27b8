/*
 * Holds the long texts of the title and builds the two strings its dialogs show: the update log,
 * and the version notes followed by the credits.
 */
#include "ui/title/title_texts.hpp"

#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

// Each element becomes one line, as Join puts a line break between elements and none after the
// last.
constexpr std::string_view kUpdateLog[] = {
    "更新日志：2025/1/20",
    "更新内容优化：",
    "1. 新增卡包模块，每局开始前可以选择本局游戏中可以获得的技能来源（但大概还没的选）。",
    "2. 新增成就系统，完成特定事件或者达成指定目标时即可完成成就解锁卡包、策略卡、传承项等功能",
    "调整策略卡功能，新增若干古怪离奇的策略卡，每张卡有数量限制以及Cost限制（但还没完善）。",
    "3. 新增事件系统，每局游戏将会随机出现一些事件，完成事件可以获得美妙的奖励（但也可能中道崩殂）。",
    "4. 新增结局。",
    "5. 现在开局的属性将直接进行配点选择。",
    "6. 数值难度进行了优化和调整，拆分出了6个难度，现在默认是简单难度。",
    "7. 传承项进行了若干优化及调整。",
    "8. 增加了一些成就。",
};

// Adjacent literals form one string, so these source lines run on without a break in the dialog.
constexpr std::string_view kVersionNotes =
    "此版本为初期的玩法验证版本，旨在提供最基础的玩法形式、数值内容和系统、主要玩法形式为通过使用循环跑地图的战斗胜利获"
    "取经验和金钱升级，扩大心法格，获得新技能，组合不同种的Build，通过获得传承点解锁新的能力以及数值不断挑战更高的难度"
    "。预期游玩时间1小时，有任何问题和建议欢迎交流！";

constexpr std::string_view kCredits[] = {"Kalvor 策划组", "Kalvor 程序组", "Kalvor 美术组", "Kalvor 音乐组",
                                         "Kalvor 测试组"};

}  // namespace

std::string UpdateLogText() { return Join(kUpdateLog, "\n"); }

std::string VersionNotesText() {
  const std::vector<std::string_view> credits(std::begin(kCredits), std::end(kCredits));
  // As many elements are drawn as the list holds, five of five, so the draw decides the order and
  // not who is named.
  const auto shuffled = ToolsShared::GetRandomElementListInList(credits, static_cast<int>(credits.size()));
  return Format("{0}\n开发者名单（随机）：\n{1}", kVersionNotes, Join(shuffled, "\n"));
}

}  // namespace kalvor
