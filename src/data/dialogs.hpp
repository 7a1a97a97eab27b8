#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/fwd.hpp"
#include "engine/core/task.hpp"

namespace kalvor {

enum class DialogLayout { Plain, InfoBox, SkillInfoBox };

struct DialogRequest {
  std::string text;
  std::vector<std::string> buttons;
  DialogLayout layout = DialogLayout::Plain;
  SkillInstancePtr skill = nullptr;  // Whose shape a SkillInfoBox shows.
  // The button that declines or leaves, which Escape presses. None where every answer does something.
  std::optional<int> wayOut;
};

// How logic talks to the player in plain texts. A dialog opens when it is asked for, and has closed
// by the time its task completes. The game calls it through UITools.
class IDialogs {
 public:
  virtual ~IDialogs() = default;

  // Yields the index of the button pressed; there is no other way out.
  virtual Task<int> Select(DialogRequest request) = 0;
  // One line of a speaker, ended by a click.
  virtual Task<> Speak(std::string roleName, std::string content) = 0;
  // A notice that goes away by itself.
  virtual void PopInfo(std::string text) = 0;
  // Closes every open dialog unanswered, which cancels whatever waits on it.
  virtual void CloseAll() = 0;
};

namespace UITools {

// Not owned; null takes it away again. A dialog asked for while none is set is an error.
void SetDialogs(IDialogs* dialogs);
IDialogs* GetDialogs();

// Yields the index of the selection pressed. Nothing is preselected. `wayOut` is the selection that leaves.
Task<int> ShowSelectionsAsync(std::string title, std::vector<std::string> selections,
                              std::optional<int> wayOut = std::nullopt);
// Yields true for the first button; the second declines.
Task<bool> ShowConfirmAsync(std::string title, std::string confirmText = "确认", std::string cancelText = "取消");

// These three have one button and always yield true.
Task<bool> ShowMessageAsync(std::string title, std::string confirmText = "确认");
Task<bool> ShowInfoAsync(std::string title, std::string confirmText = "确认");
Task<bool> ShowSkillInfoAsync(SkillInstancePtr skill, std::string confirmText = "确认");

Task<> ShowDialogAsync(std::string roleName, std::string content);

// Nothing waits for these three.
void ShowMessage(std::string title, std::string confirmText = "确认");
void ShowDialog(std::string roleName, std::string content);
void PopInfo(std::string title);

// For the end of a run: no question of it may outlive it.
void CloseAllDialogs();

}  // namespace UITools
}  // namespace kalvor
