/*
 * Opens locked cells of a role's board by spending a list of shapes on it. CanPlace is the one
 * test of a spot: Place repeats it before changing anything, and FindPlacement runs it over the
 * turns and cells until one passes. The board itself tells when nothing is left to open, so the
 * work may end with shapes unspent.
 */
#include "rules/models/board_expansion.hpp"

#include "data/dialogs.hpp"
#include "data/map_player.hpp"
#include "engine/core/log.hpp"
#include "rules/map_player_logic.hpp"
#include "rules/models/placement_search.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("ExpandXinfaPanel");

}  // namespace

BoardExpansion::BoardExpansion(MapPlayerPtr player, std::vector<BlockShape> shapes)
    : player_(std::move(player)), shapes_(std::move(shapes)) {}

bool BoardExpansion::CanPlace(const SetSkillInfo& info) const {
  return !info.skill && player_->Dantian.IsEnableExpandDantian(info);
}

bool BoardExpansion::Place(std::size_t shapeIndex, const SetSkillInfo& info) {
  const bool fits = shapeIndex < shapes_.size() && CanPlace(info);
  kLogger.Info(fits ? "OnUseSkillFunc ({0}, {1})" : "OnUseSkillFunc ({0}, {1}) failed", info.pos.x, info.pos.y);
  if (!fits) return false;
  player_->Dantian.TryExpandDantian(info);
  player_->InitTriggers();
  // Later shapes move down one index here, so an index taken before a placement must be looked up
  // again.
  shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(shapeIndex));
  placedAny_ = true;
  MapPlayerLogic::AnnounceChange(player_);
  return true;
}

// An index past the end throws std::out_of_range here, while Place refuses it.
std::optional<SetSkillInfo> BoardExpansion::FindPlacement(std::size_t shapeIndex) const {
  return SearchPlacement(player_->Dantian, nullptr, shapes_.at(shapeIndex),
                         [&](const SetSkillInfo& info) { return CanPlace(info); });
}

bool BoardExpansion::IsFinished() const { return shapes_.empty() || player_->Dantian.IsDantianAllExpanded(); }

Task<> BoardExpansion::Announce() const {
  const bool full = player_->Dantian.IsDantianAllExpanded();
  // Done is done: there is nothing left to cancel.
  if (placedAny_ && shapes_.empty()) co_await UITools::ShowMessageAsync("扩展心法成功！");
  if (full) co_await UITools::ShowMessageAsync("丹田已满！");
}

}  // namespace kalvor
