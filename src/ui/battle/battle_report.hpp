#pragma once

#include <string>

#include "battle/fwd.hpp"
#include "data/fwd.hpp"
#include "engine/scene/component.hpp"

// The parts of a window that tell a battle in words.
namespace kalvor {

// The address of the fighter's medallion.
std::string PortraitOf(const BattleRole& role);

// Names the skill being cast; its layout is Battle/SkillBanner.
class SkillBanner : public Component {
 public:
  void Announce(const BattleRole& caster, const SkillInstance& skill);
  void Withdraw() { Object().SetActive(false); }
};

// Keeps its newest line in sight; its layout is Battle/BattleLog.
class BattleLog : public Component {
 public:
  static constexpr int kMostLines = 200;

  // A full log starts afresh, unless it keeps every line.
  void Append(std::string_view line);
  void Clear();

  bool keepsEveryLine = false;

 private:
  int lineCount_ = 0;
};

}  // namespace kalvor
