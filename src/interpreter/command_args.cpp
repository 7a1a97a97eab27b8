/*
 * Reads a call's arguments by position and parses them on demand. A missing argument and a text
 * that its parser rejects both end in Fail, which throws a CommandError that starts with the whole
 * call.
 */
#include "interpreter/command_args.hpp"

#include "engine/core/text.hpp"

namespace kalvor {
namespace {

template <class T>
T Read(const CommandArgs& args, int index, std::optional<T> (*parse)(std::string_view), std::string_view kind) {
  const std::optional<T> value = parse(args.Text(index));
  // Positions count from 0 in code and from 1 in messages: Int(0) on "abc" reports "argument 1 is
  // not an integer".
  if (!value) args.Fail(Format("argument {0} is not {1}", index + 1, kind));
  return *value;
}

}  // namespace

const std::string& CommandArgs::Text(int index) const {
  if (!Has(index)) Fail(Format("argument {0} is missing", index + 1));
  return values_[static_cast<std::size_t>(index)];
}

int CommandArgs::Int(int index) const { return Read(*this, index, TryParseInt, "an integer"); }
float CommandArgs::Float(int index) const { return Read(*this, index, TryParseFloat, "a number"); }
double CommandArgs::Double(int index) const { return Read(*this, index, TryParseDouble, "a number"); }
bool CommandArgs::Bool(int index) const { return Read(*this, index, TryParseBool, "true or false"); }

std::span<const std::string> CommandArgs::From(int index) const {
  // An offset past the end is undefined for subspan, hence the check. The result points into
  // values_ and must not outlive this object.
  if (!Has(index)) return {};
  return std::span(values_).subspan(static_cast<std::size_t>(index));
}

std::string CommandArgs::Describe() const { return Format("{0}({1})", name_, Join(values_, ", ")); }

void CommandArgs::Fail(const std::string& problem) const { throw CommandError(Describe() + ": " + problem); }

}  // namespace kalvor
