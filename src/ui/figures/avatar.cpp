/*
 * Supplies the look of a role by name. The list is read from a JSON file at the first call of All
 * and kept from then on; Find searches it, and Get falls back on a figure drawn from the name
 * itself. A bad entry throws inside Read or BuildNamed and is logged and left out by ReadAll, so
 * the others still load.
 */
#include "ui/figures/avatar.hpp"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/name_key.hpp"
#include "engine/core/text_assets.hpp"

namespace kalvor {
namespace {

constexpr std::string_view kAvatarsAddress = "Assets/Figures/avatars.json";

// "normal" has the same numbers as a default Build, so an entry that names no build looks normal.
constexpr std::pair<std::string_view, Build> kBuilds[] = {
    {"pup", {.size = 0.6, .girth = 0.8, .head = 1.2}},   {"small", {.size = 0.84, .girth = 1, .head = 1.08}},
    {"slim", {.size = 0.97, .girth = 0.88, .head = 1}},  {"normal", {.size = 1, .girth = 1, .head = 1}},
    {"stout", {.size = 1, .girth = 1.3, .head = 1}},     {"giant", {.size = 1.12, .girth = 1.35, .head = 0.9}},
    {"boss", {.size = 1.2, .girth = 1.3, .head = 0.86}},
};

Build BuildNamed(const std::string& name) {
  for (const auto& [key, build] : kBuilds)
    if (key == name) return build;
  throw std::invalid_argument("unknown build \"" + name + "\"");
}

Avatar Read(const std::string& name, const nlohmann::ordered_json& entry) {
  Avatar avatar;
  avatar.name = name;
  // A key other than the three named here is taken as a slot, so a misspelt one with a string
  // value becomes a choice, not an error.
  for (const auto& [key, value] : entry.items()) {
    if (key == "label")
      avatar.label = value.get<std::string>();
    else if (key == "build")
      avatar.build = BuildNamed(value.get<std::string>());
    else if (key == "colours")
      value.get_to(avatar.colours);
    else
      avatar.choices[key] = value.get<std::string>();
  }
  return avatar;
}

std::vector<Avatar> ReadAll() {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // ends in the check below. The ordered type keeps the file's order.
  const auto file = nlohmann::ordered_json::parse(TextAssets::Load(kAvatarsAddress).value_or(""), nullptr, false);
  std::vector<Avatar> avatars;
  if (!file.is_object()) {
    LogUtils::LogError("{0} is missing or is not a JSON object", kAvatarsAddress);
    return avatars;
  }
  for (const auto& [name, entry] : file.items()) {
    try {
      avatars.push_back(Read(name, entry));
    } catch (const std::exception& error) {
      LogUtils::LogError("{0}, {1}: {2}", kAvatarsAddress, name, error.what());
    }
  }
  return avatars;
}

Avatar PasserBy(std::string_view name) {
  auto draws = NameKey(name).Hash();
  // Takes the hash apart digit by digit. With 17, 17 % 2 = 1 gives "short" and leaves 8, 8 % 2 = 0
  // gives "wide" and leaves 4, and 4 % 3 = 1 gives "sly".
  const auto pick = [&draws](std::initializer_list<const char*> options) {
    const char* option = options.begin()[draws % options.size()];
    draws /= options.size();
    return option;
  };
  Avatar avatar;
  avatar.name = name;
  // A braced list is evaluated from left to right, so each pick has a fixed digit; reordering the
  // picks or their options would change how known names look.
  avatar.choices = {{"torso", "cross"},
                    {"skirt", pick({"long", "short"})},
                    {"sleeve", pick({"wide", "tight"})},
                    {"face", pick({"bold", "sly", "merry"})},
                    {"hair", pick({"topknot", "ponytail", "flowing"})},
                    {"weapon", pick({"sword", "sabre", "staff", "spear", "fan"})}};
  avatar.colours = {{"robe", pick({"#6F8A9B", "#8A6F5A", "#6E8F6A", "#9A6A6A", "#7A7094", "#B59A5A", "#5E6670"})},
                    {"sash", pick({"#B23A2E", "#35557A", "#B98F3C"})}};
  return avatar;
}

}  // namespace

std::string Avatar::Choice(const std::string& slot) const {
  const auto found = choices.find(slot);
  return found == choices.end() ? std::string() : found->second;
}

const std::vector<Avatar>& Avatars::All() {
  static const std::vector<Avatar> avatars = ReadAll();
  return avatars;
}

const Avatar* Avatars::Find(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &Avatar::name);
  return found == All().end() ? nullptr : &*found;
}

Avatar Avatars::Get(std::string_view name) {
  const Avatar* listed = Find(name);
  return listed ? *listed : PasserBy(name);
}

}  // namespace kalvor
