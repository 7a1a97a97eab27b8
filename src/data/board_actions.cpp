/*
 * Builds the effects that lie on board cells and the action that records the activation of one.
 */
#include "data/board_actions.hpp"

#include "config/tables.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

// The tables must be loaded first, since Tables() throws otherwise; Data points into the registry
// rather than holding a copy.
DantianBlockEffect::DantianBlockEffect(const std::string& key, const DantianBlockInstance* block, int rounds)
    : BlockInstance(block), LeftRound(rounds), Data(&ConfigTables::Tables().TbDantianBlock.Get(key)) {}

std::string DantianBlockEffect::ToString() const { return Format("{0}#{1}", EffectKey(), LeftRound); }

RoleAction RoleActionFactory::CreateActivateDantianBlockEffectAction(std::string roleKey, std::string effectKey,
                                                                     GridPos pos) {
  return {.type = ActionType::EFEECT_ACTIVATE,
          .roleKey = std::move(roleKey),
          .dantianPos = pos,
          .strValue = std::move(effectKey)};
}

}  // namespace kalvor
