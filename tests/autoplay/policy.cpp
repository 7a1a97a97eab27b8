/*
 * Gives the policies their way to the current hero, and makes and recognises the keys of the
 * difficulty items.
 */
#include "autoplay/policy.hpp"

#include "data/game_runtime_data.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

constexpr std::string_view kDifficultyPrefix = "难度选项";

}  // namespace

MapPlayerPtr TheHero() { return GameRuntimeData::Instance().Zhujue(); }

// Difficulties count from 0 but the keys from 1: difficulty 2 gives 难度选项3.
std::string DifficultyItem(int difficulty) { return Format("{0}{1}", kDifficultyPrefix, difficulty + 1); }

bool IsDifficultyItem(const cfg::InheritItem& item) { return item.Key.starts_with(kDifficultyPrefix); }

}  // namespace kalvor
