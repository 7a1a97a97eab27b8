#pragma once

#include <random>
#include <string>
#include <string_view>

namespace kalvor::fuzz {

// The choices of one mutation, all of which follow from the seed that libFuzzer hands out.
class Whim {
 public:
  explicit Whim(unsigned seed) : engine_(seed) {}

  std::size_t Below(std::size_t count) { return engine_() % count; }
  bool OneIn(std::size_t count) { return Below(count) == 0; }
  const auto& Among(const auto& list) { return list[Below(std::size(list))]; }

  // Small, or at an edge.
  int Number();
  // A number, a key of the content or some other word that a parser may stumble over.
  std::string Word();
  // The text with one of its fields, or a few of its bytes, changed.
  std::string Damage(std::string text);

 private:
  std::mt19937 engine_;
};

// Ends the process, which makes libFuzzer keep the input.
void Require(bool holds, std::string_view complaint);

// Each target takes any bytes. A refusal is a proper answer; a crash, a hang or a broken promise is not.
void TrySaveFile(std::string_view input);
void TryMapBoard(std::string_view input);
void TryShape(std::string_view input);
void TryRichText(std::string_view input);

// These read their input line by line. Changing bytes would hardly ever give a line that means something, so each can
// make one up.
void TrySavedRun(std::string_view input);
std::string InventSaveEdit(Whim& whim);
void TryTables(std::string_view input);
std::string InventTableEdit(Whim& whim);
void TryCommands(std::string_view input);
std::string InventCall(Whim& whim);

}  // namespace kalvor::fuzz
