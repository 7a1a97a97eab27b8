#pragma once

#include "config/record.hpp"

namespace kalvor::cfg {

// One step of the command language: a registered name and its arguments, which it parses itself.
struct Command {
  KALVOR_RECORD(Command);
  KALVOR_FIELD(std::string, Type);
  KALVOR_FIELD(TextList, Argvs);

  void CheckNumbers() const;
};

// Refuses a count among the arguments of `command` that the tables may not hold. The arguments stand at `firstIndex`
// of the list "argvs" of the record, or in its text `field`.
void RequireCountsWithin(std::string_view command, const TextList& arguments, std::size_t firstIndex = 0,
                         std::string_view field = {});

// One predicate of the command language, in the same form.
struct Condition {
  KALVOR_RECORD(Condition);
  KALVOR_FIELD(std::string, Type);
  KALVOR_FIELD(TextList, Argvs);
};

using CommandList = std::vector<Command>;
using ConditionList = std::vector<Condition>;

}  // namespace kalvor::cfg

namespace kalvor {
using cfg::Command;
using cfg::Condition;
}  // namespace kalvor
