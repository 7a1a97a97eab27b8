// Records of what happens on a skill board turn by turn. The automatic battles leave the board alone and make none.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "config/records/skills.hpp"
#include "data/dantian.hpp"

namespace kalvor {

// An effect that lies on a cell for some rounds.
struct DantianBlockEffect {
  DantianBlockEffect(const std::string& key, const DantianBlockInstance* block, int rounds);

  const std::string& EffectKey() const { return Data->Key; }
  const std::string& EffectName() const { return Data->Name; }
  BlockEffectType EffectType() const { return Data->EffectType; }
  BuffType Type() const { return Data->Type; }
  bool IsHarmful() const { return Type() == BuffType::DEBUFF; }
  std::string ToString() const;  // "key#rounds"

  const DantianBlockInstance* BlockInstance;
  int LeftRound;
  const cfg::DantianBlock* Data;
};

// How an action has changed one cell. What it has left alone is empty.
struct DantianChangedEffect {
  int cdChangedValue = 0;
  std::optional<DantianBlockEffect> effectChangedValue;
  std::optional<BLOCK_STATUS_TYPE> statusChangedValue;
};

enum class ActionType { NONE, EFEECT_ACTIVATE };

struct RoleAction {
  ActionType type = ActionType::NONE;
  std::string roleKey;
  std::string skillKey;
  GridPos dantianPos;
  std::vector<GridPos> skillFilledDantianBlocks;
  bool isPlayerAction = false;
  std::string strValue;
  bool boolValue = false;
  int intValue = 0;
  bool isLock = false;
  std::vector<std::pair<GridPos, DantianChangedEffect>> dantianChangedValue;
};

namespace RoleActionFactory {

RoleAction CreateActivateDantianBlockEffectAction(std::string roleKey, std::string effectKey, GridPos pos);

}  // namespace RoleActionFactory

struct UseSkillAction {
  SetSkillInfo info;
};
struct GiveUpAction {};
struct EndRoundAction {};

// What a player can do in his turn.
using PlayerUIAction = std::variant<UseSkillAction, GiveUpAction, EndRoundAction>;

}  // namespace kalvor
