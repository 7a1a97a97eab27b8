#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "autoplay/autoplay.hpp"
#include "engine/core/log.hpp"

namespace kalvor {

// An FNV-1a hash, the same on every machine.
class Digest {
 public:
  void Add(std::uint64_t value) { value_ = (value_ ^ value) * 0x100000001b3; }
  void Add(std::string_view text) {
    for (const unsigned char byte : text) Add(byte);
    Add(text.size());
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

// Whether a log line tells of a fault. The rules also log errors in ordinary play, as when they turn a card down.
bool IsFault(const LogMessage& message);

// Writes the report of one run. While it lives, it also listens to the log for errors.
class Journal {
 public:
  explicit Journal(const PlayOptions& options) : options_(options) {}

  // Something that the player reads or does.
  void Note(std::string_view kind, std::string_view text);
  void NoteHit(int damage);
  void NoteBattle(BattleRecord battle);
  void NoteCommand(std::string_view name);

  void Fail(std::string error);
  // Ends the run where it is.
  void Stall(std::string reason);

  RunReport Close();

 private:
  void OnLog(const LogMessage& message);

  const PlayOptions& options_;
  RunReport report_;
  Digest digest_;
  int notes_ = 0;
  LogSubscription subscription_{[this](const LogMessage& message) { OnLog(message); }};
};

}  // namespace kalvor
