/*
 * Plays the part of the player at the game's dialogs. Select and Speak go through Show, which
 * records the dialog and then either parks it until Press or CloseAll, or finishes at once with a
 * scripted answer or a default. PopInfo only records, since a notice expects no answer.
 */
#include "support/scripted_dialogs.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"

namespace kalvor {
namespace {

// A menu that is answered at once and opens again would otherwise hang the test.
constexpr std::size_t kMostDialogs = 100'000;

// Index 0 is accepted even without buttons, so Press() can end a speech. A text prefers the button
// that equals it: with "Buy all" and "Buy", the text "Buy" gives 1, not 0.
int ButtonFor(const ScriptedDialogs::Choice& choice, const ScriptedDialogs::Shown& dialog) {
  const auto& buttons = dialog.buttons;
  if (const int* index = std::get_if<int>(&choice)) {
    if (*index == 0 || (*index > 0 && *index < CountOf(buttons))) return *index;
  } else {
    const auto& text = std::get<std::string>(choice);
    auto found = std::ranges::find(buttons, text);
    if (found == buttons.end())
      found = std::ranges::find_if(buttons, [&](auto& button) { return Contains(button, text); });
    if (found != buttons.end()) return static_cast<int>(found - buttons.begin());
  }
  throw std::logic_error(Format("The answer fits no button of \"{0}\": {1}", dialog.text, Join(buttons, " | ")));
}

}  // namespace

ScriptedDialogs::~ScriptedDialogs() {
  CloseAll();
  if (UITools::GetDialogs() == this) UITools::SetDialogs(nullptr);
}

void ScriptedDialogs::Press(Choice choice) {
  // Throws when no dialog is open. The entry leaves the queue before it is answered, so whatever
  // the answer sets off no longer finds it there.
  const Open oldest = open_.at(0);
  open_.pop_front();
  oldest.answer.SetResult(ButtonFor(choice, oldest.dialog));
}

std::vector<std::string> ScriptedDialogs::Texts() const {
  std::vector<std::string> texts;
  for (const Shown& dialog : shown) texts.push_back(dialog.text);
  return texts;
}

int ScriptedDialogs::Count(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(shown, [&](auto& dialog) { return Contains(dialog.text, part); }));
}

Task<int> ScriptedDialogs::Select(DialogRequest request) {
  return Show({.text = request.text,
               .buttons = request.buttons,
               .layout = request.layout,
               .skill = request.skill,
               .wayOut = request.wayOut});
}

Task<> ScriptedDialogs::Speak(std::string roleName, std::string content) {
  co_await Show({.kind = Kind::Speech, .text = content, .speaker = roleName});
}

void ScriptedDialogs::PopInfo(std::string text) { shown.push_back({.kind = Kind::Notice, .text = std::move(text)}); }

void ScriptedDialogs::CloseAll() {
  // Emptying `open_` first keeps the loop valid if a cancelled task opens or closes dialogs.
  for (const Open& open : std::exchange(open_, {})) open.answer.Cancel();
}

Task<int> ScriptedDialogs::Show(Shown dialog) {
  if (shown.size() >= kMostDialogs) throw std::logic_error("The dialogs never end: " + dialog.text);
  shown.push_back(dialog);
  if (hold) return open_.emplace_back(Open{std::move(dialog)}).answer.Wait();
  // Returns before the script is consulted, so a speech or a single button uses up no answer.
  if (dialog.buttons.size() < 2) return Task<int>(0);
  if (answers_.empty()) return Task<int>(otherwise(dialog));
  const Choice choice = answers_.front();
  answers_.pop_front();
  return Task<int>(ButtonFor(choice, dialog));
}

}  // namespace kalvor
