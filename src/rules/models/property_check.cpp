/*
 * Adds a role's attribute, a bonus for this check and the dice, and passes when the sum reaches
 * the target. Roll does this once and stores the points and the verdict, which RolledValueText and
 * Announce then read; before it, Sum is 0 and the verdict is failure.
 */
#include "rules/models/property_check.hpp"

#include <numeric>

#include "data/dialogs.hpp"
#include "data/dice.hpp"
#include "data/map_player.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

PropertyCheck::PropertyCheck(MapPlayerPtr player, RoleProperty property, int propertyNum, int diceCnt, int targetValue)
    : player_(std::move(player)),
      property_(property),
      propertyNum_(propertyNum),
      diceCnt_(diceCnt),
      targetValue_(targetValue) {}

// Only the five attributes have a word of their own here: any other check is headed "检定" alone.
std::string PropertyCheck::PropertyText() const { return MapPlayer::GetAttrString(property_) + "检定"; }

std::string PropertyCheck::CurrentValueText() const { return Format("当前值：{0}", Value()); }

std::string PropertyCheck::TargetValueText() const { return Format("目标值：{0}", targetValue_); }

bool PropertyCheck::Roll() {
  if (std::exchange(rolled_, true)) return false;
  Dice dice;
  for (int i = 0; i < diceCnt_; ++i) points_.push_back(dice.Roll(1));
  // Meeting the target is enough: 12 from the attribute, 2 added and dice of 3 and 4 give 21,
  // which passes a target of 21. Saturation keeps a huge value from wrapping round to a failure.
  succeeded_ = SaturatingAdd(Value(), Sum()) >= targetValue_;
  return true;
}

std::string PropertyCheck::RolledValueText() const {
  return Format("当前值：{0} + {1} + 点数调整值：（0）", Value(), Sum());
}

Task<> PropertyCheck::Announce() const { co_await UITools::ShowMessageAsync(succeeded_ ? "检定成功" : "检定失败"); }

int PropertyCheck::Value() const { return SaturatingAdd(player_->GetFinalAttribute(property_), propertyNum_); }

int PropertyCheck::Sum() const { return std::accumulate(points_.begin(), points_.end(), 0); }

}  // namespace kalvor
