#pragma once

#include <memory>
#include <utility>

#include "data/fwd.hpp"
#include "engine/core/task.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

// One reward for one role. Its random choices are made when it is built, so that its card and
// what it grants always agree.
class BaseBonus : public std::enable_shared_from_this<BaseBonus> {
 public:
  virtual ~BaseBonus() = default;

  // Grants the reward and leaves its text in the role's LastGetBonus. The task keeps the bonus
  // alive.
  Task<> Execute();
  virtual BonusCard Describe() const = 0;

 protected:
  explicit BaseBonus(MapPlayerPtr role) : mapPlayer(std::move(role)) {}
  virtual Task<> Grant() = 0;

  const MapPlayerPtr mapPlayer;
};

using BonusPtr = std::shared_ptr<BaseBonus>;

}  // namespace kalvor
