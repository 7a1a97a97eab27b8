#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/grid_pos.hpp"
#include "engine/core/random.hpp"
#include "support/screen/screen.hpp"

namespace kalvor {

// Starts the game as `main` does, and steps to the title.
void OpenTitle(Screen& screen);

// The window that takes the pointer, named after its layout. Empty when there is none.
SceneObject FrontWindow();

// Plays the game in its real windows, with the mouse or with fingers. He keeps no plan and goes by what is in front of
// him, so he finds the way on from wherever he is left. He looks into the run, but changes it by pointer events alone.
class ScreenPlayer {
 public:
  enum class Hand { Mouse, Finger };

  ScreenPlayer(Screen& screen, Hand hand, std::uint64_t seed) : screen_(screen), hand_(hand), whim_(seed) {}

  // One move in the front window, or a moment's wait when it asks for none.
  void Act();
  // False, and a failure, when the game stops getting anywhere first.
  bool PlayUntil(const std::function<bool()>& goal);

  // The map is in front and waits for the roll.
  static bool IsAtRest();
  static bool IsAtTitle() { return FrontWindow().Name() == "StartPanel"; }
  // Changes with every round, and when a run begins or ends.
  static int Progress();

  void Press(const Screen::Target& target);
  // Presses a button of the map's system menu.
  void UseMenu(std::string_view button);

 private:
  void Wait();
  void PressAny(const std::vector<SceneObject>& objects, std::string_view part = {});
  void Carry(const SceneObject& card, GridPos cell, int turns);
  bool PlaceASkill();
  int AnyBelow(std::size_t count) { return static_cast<int>(whim_.NextBits() % count); }

  void OnTitle();
  void OnHeroes();
  void OnSkillBags();
  void OnDeck();
  void OnMap();
  void OnAim();
  void OnDialog();
  void OnCards();
  void OnCheck();
  void OnShop();
  void OnPawnshop();
  void OnSheet();
  void OnExpansion();
  void OnBattle();
  void Leave();

  Screen& screen_;
  Hand hand_;
  Random whim_;
  SceneObject window_;
  int moves_ = 0;  // Made in this window before.
};

}  // namespace kalvor
