// kalvor_fuzz --target=NAME [libFuzzer's options] [inputs or folders of them]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"
#include "fuzz/shipped_game.hpp"
#include "fuzz/target.hpp"

// Supplied by libFuzzer. It changes the bytes in place, never beyond maxSize, and returns their
// new number.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace kalvor::fuzz {
namespace {

// A target without inventLine has its input changed byte by byte instead of line by line.
struct Target {
  std::string_view name;
  void (*tryInput)(std::string_view input);
  std::string (*inventLine)(Whim& whim) = nullptr;
};

constexpr Target kTargets[] = {
    {"save_file", TrySaveFile},
    {"saved_run", TrySavedRun, InventSaveEdit},
    {"tables", TryTables, InventTableEdit},
    {"map_board", TryMapBoard},
    {"shape", TryShape},
    {"rich_text", TryRichText},
    {"commands", TryCommands, InventCall},
};

// Set by LLVMFuzzerInitialize before the first input arrives; the other entry points use it
// unchecked.
const Target* chosen = nullptr;

void ChooseTarget(std::span<char*> arguments) {
  std::string names;
  for (const Target& target : kTargets) {
    if (std::ranges::count(arguments, Format("--target={0}", target.name)) > 0) chosen = &target;
    names += Format(" {0}", target.name);
  }
  if (chosen) return;
  std::fprintf(stderr, "kalvor_fuzz needs --target= and one of:%s\n", names.c_str());
  std::exit(2);
}

std::string MutateLines(std::string_view input, Whim& whim) {
  constexpr std::size_t kMostLines = 12;
  std::vector<std::string> lines = Split(input, '\n');
  std::erase(lines, "");
  // The test for an empty list comes first because Below(0) would divide by zero. A list of 12
  // lines or more always loses one, so it does not grow: 12 become 11, then 12 again, and the loop
  // below ends.
  if (!lines.empty() && (lines.size() >= kMostLines || whim.OneIn(2)))
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(whim.Below(lines.size())));
  do lines.push_back(chosen->inventLine(whim));
  while (lines.size() < kMostLines && whim.OneIn(2));
  return Join(lines, "\n") + "\n";
}

}  // namespace

int Whim::Number() {
  constexpr int kEdges[] = {kMinInt, -1'000'000, -100, -1, 0, 100, 1000, 1'000'000, kMaxInt - 1, kMaxInt};
  // The second choice runs from -2 to 29. The cast comes before the subtraction, which would wrap
  // round in an unsigned type.
  return OneIn(2) ? Among(kEdges) : static_cast<int>(Below(32)) - 2;
}

std::string Whim::Word() {
  constexpr const char* kOddities[] = {"", "0.5", "-0.5", "1e30", "-1e30", "NaN", "true", "#", "|", ",", "{", "{9}"};
  if (OneIn(2)) return ToText(Number());
  return OneIn(3) ? Among(kOddities) : Among(ShippedWords());
}

std::string Whim::Damage(std::string text) {
  if (OneIn(8)) {
    const std::size_t size = text.size();
    // The mutator can only grow the text into room that is already there. The second resize cuts
    // it to the length in use.
    text.resize(size + 8);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
    return text;
  }
  constexpr char kSeparators[] = ",#|:[]";
  // Finds the field around a random place. In "a#12|b", place 3 finds "#" at 1, so the field
  // starts at 2 and "|" at 4 ends it: "12" is replaced. With no separator before the place, npos +
  // 1 wraps to 0; with none after it, replace stops at the end of the text.
  const std::size_t start = OneIn(2) ? 0 : text.find_last_of(kSeparators, Below(text.size() + 1)) + 1;
  return text.replace(start, text.find_first_of(kSeparators, start) - start, Word());
}

void Require(bool holds, std::string_view complaint) {
  if (holds) return;
  // Copied because a string_view need not end in the null that %s relies on.
  std::fprintf(stderr, "FAULT: %s\n", std::string(complaint).c_str());
  std::abort();
}

}  // namespace kalvor::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kalvor::fuzz::ChooseTarget({*argv, static_cast<std::size_t>(*argc)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kalvor::LogSubscription silence([](const kalvor::LogMessage&) {});
  kalvor::fuzz::chosen->tryInput({reinterpret_cast<const char*>(data), size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  using namespace kalvor::fuzz;
  if (!chosen->inventLine) return LLVMFuzzerMutate(data, size, maxSize);
  Whim whim(seed);
  // The new text is a string of its own, so data can be overwritten. The copy stops at maxSize,
  // which may cut the last line short, and returns the new size.
  return MutateLines({reinterpret_cast<const char*>(data), size}, whim).copy(reinterpret_cast<char*>(data), maxSize);
}
