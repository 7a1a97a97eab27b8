/*
 * Sends every request for a dialog to the one IDialogs held in a process-wide slot. The calls that
 * yield a bool build a DialogRequest and turn the index of the pressed button into true for index
 * 0; the others pass their texts straight on. SetDialogs has to run before a dialog is asked for,
 * since Dialogs() throws while the slot is empty.
 */
#include "data/dialogs.hpp"

#include <stdexcept>

#include "data/skill_instance.hpp"
#include "engine/core/singleton.hpp"

namespace kalvor::UITools {
namespace {

struct Installed {
  IDialogs* dialogs = nullptr;
};

IDialogs& Dialogs() {
  if (!GetDialogs()) throw std::logic_error("A dialog was asked for, but nothing can show it.");
  return *GetDialogs();
}

// Takes the request by value, so the coroutine keeps its own texts while it is suspended.
Task<bool> IsFirstButtonPressed(DialogRequest request) { co_return co_await Dialogs().Select(std::move(request)) == 0; }

}  // namespace

void SetDialogs(IDialogs* dialogs) { ProcessSlot<Installed>::Get().dialogs = dialogs; }

IDialogs* GetDialogs() { return ProcessSlot<Installed>::Get().dialogs; }

Task<int> ShowSelectionsAsync(std::string title, std::vector<std::string> selections, std::optional<int> wayOut) {
  return Dialogs().Select({.text = std::move(title), .buttons = std::move(selections), .wayOut = wayOut});
}

Task<bool> ShowConfirmAsync(std::string title, std::string confirmText, std::string cancelText) {
  // Button 1 is cancelText, so leaving by Escape counts as declining and yields false.
  return IsFirstButtonPressed(
      {.text = std::move(title), .buttons = {std::move(confirmText), std::move(cancelText)}, .wayOut = 1});
}

Task<bool> ShowMessageAsync(std::string title, std::string confirmText) {
  return IsFirstButtonPressed({std::move(title), {std::move(confirmText)}});
}

Task<bool> ShowInfoAsync(std::string title, std::string confirmText) {
  return IsFirstButtonPressed({std::move(title), {std::move(confirmText)}, DialogLayout::InfoBox});
}

Task<bool> ShowSkillInfoAsync(SkillInstancePtr skill, std::string confirmText) {
  // The skill must not be null: its description is read here, before the dialog opens.
  return IsFirstButtonPressed({skill->GetSkillDesc(), {std::move(confirmText)}, DialogLayout::SkillInfoBox, skill});
}

Task<> ShowDialogAsync(std::string roleName, std::string content) {
  return Dialogs().Speak(std::move(roleName), std::move(content));
}

void ShowMessage(std::string title, std::string confirmText) {
  ShowMessageAsync(std::move(title), std::move(confirmText)).Forget();
}

void ShowDialog(std::string roleName, std::string content) {
  ShowDialogAsync(std::move(roleName), std::move(content)).Forget();
}

void PopInfo(std::string title) { Dialogs().PopInfo(std::move(title)); }

void CloseAllDialogs() {
  // Does nothing while no IDialogs is set, instead of throwing.
  if (IDialogs* dialogs = GetDialogs()) dialogs->CloseAll();
}

}  // namespace kalvor::UITools
