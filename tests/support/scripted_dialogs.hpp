#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/dialogs.hpp"

namespace kalvor {

// The player of a test. While it lives it gets every dialog, notes it and answers at once.
//
//   dialogs.Answer({"休息", 0});  // the next two questions: by a part of the button's text, by index
//   ...
//   EXPECT_TRUE(dialogs.Saw("恢复了"));
class ScriptedDialogs : public IDialogs {
 public:
  enum class Kind { Select, Speech, Notice };
  struct Shown {
    Kind kind = Kind::Select;
    std::string text;
    std::vector<std::string> buttons{};
    std::string speaker{};
    DialogLayout layout = DialogLayout::Plain;
    SkillInstancePtr skill{};
    std::optional<int> wayOut{};
  };
  using Choice = std::variant<int, std::string>;

  ScriptedDialogs() { UITools::SetDialogs(this); }
  ~ScriptedDialogs() override;

  // Only a dialog with several buttons takes an answer. One that fits no button is an error.
  void Answer(std::initializer_list<Choice> choices) { answers_.insert(answers_.end(), choices); }
  bool HasAnswersLeft() const { return !answers_.empty(); }

  // With `hold` set, answers the oldest open dialog.
  void Press(Choice choice = 0);
  int OpenCount() const { return static_cast<int>(open_.size()); }

  std::vector<std::string> Texts() const;
  // How many texts shown contain `part`.
  int Count(std::string_view part) const;
  bool Saw(std::string_view part) const { return Count(part) > 0; }
  const Shown& Last() const { return shown.at(shown.size() - 1); }

  Task<int> Select(DialogRequest request) override;
  Task<> Speak(std::string roleName, std::string content) override;
  void PopInfo(std::string text) override;
  void CloseAll() override;

  std::vector<Shown> shown;
  // Dialogs stay open until Press.
  bool hold = false;
  // Decides once the answers have run out.
  std::function<int(const Shown&)> otherwise = [](const Shown&) { return 0; };

 private:
  struct Open {
    Shown dialog;
    CompletionSource<int> answer{};
  };

  Task<int> Show(Shown dialog);

  std::deque<Choice> answers_;
  std::deque<Open> open_;
};

}  // namespace kalvor
