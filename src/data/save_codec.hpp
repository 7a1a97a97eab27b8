// Between the types of save_schema.hpp and JSON. Objects are written by value wherever they are
// reached, maps as objects in their own order, enumerations as numbers.
#pragma once

#include <nlohmann/json.hpp>

#include "config/tables.hpp"
#include "data/save_schema.hpp"
#include "engine/core/save_store.hpp"
#include "engine/core/text.hpp"

namespace kalvor {

// Picks out enumerations, which would otherwise fall to the general template and be taken for
// objects with fields.
template <class T>
concept SavedEnum = std::is_enum_v<T>;

// Serves as the visitor of SaveSchema::Fields, which calls it once for each member of an object.
// Each value goes through the Write overloads, which recurse until they reach a number, a truth
// value or a text; the members gather in a list and become one JSON object at the end.
class SaveWriter {
 public:
  template <class T>
  static Json Write(const T& object) {
    SaveWriter writer;
    SaveSchema::Fields(object, writer);
    return writer.Finish();
  }

  // These plain overloads win over the template for an exact match, so simple values are not sent
  // to the schema.
  static Json Write(int value) { return value; }
  static Json Write(bool value) { return value; }
  static Json Write(const std::string& value) { return value; }
  template <SavedEnum T>
  static Json Write(const T& value) {
    return static_cast<int>(value);
  }
  // Belongs to the tables, so only its key is saved, and the reader looks the record up again.
  static Json Write(const cfg::BonusCollection& bonus) { return bonus.Key; }
  static Json Write(const NameList& names) { return WriteList(names); }
  static Json Write(const TriggerList& triggers) { return WriteList(triggers); }
  static Json Write(const TriggerMap& map) { return WriteMap(map); }
  template <class T>
  static Json Write(const std::shared_ptr<T>& pointer) {
    // A null pointer becomes a JSON null.
    return pointer ? Write(*pointer) : Json();
  }
  template <class T>
  static Json Write(const std::vector<T>& list) {
    return WriteList(list);
  }
  template <class Key, class Value>
  static Json Write(const OrderedMap<Key, Value>& map) {
    return WriteMap(map);
  }

  void operator()(const char* name, const auto& value) { members_.emplace_back(name, Write(value)); }
  // An empty value is still written, as null, because the reader treats a missing member as a
  // fault.
  void Nullable(const char* name, const auto& value) { members_.emplace_back(name, value ? Write(*value) : Json()); }
  // Puts the member into the save although SaveReader passes over it.
  void WriteOnly(const char* name, const auto& value) { (*this)(name, value); }

 private:
  static Json WriteList(const auto& items) {
    Json array = Json::array();
    for (const auto& item : items) array.push_back(Write(item));
    return array;
  }

  static Json WriteMap(const auto& map) {
    SaveWriter writer;
    for (const auto& [key, value] : map) writer.members_.emplace_back(KeyText(key), Write(value));
    return writer.Finish();
  }

  // JSON keys are texts, so a number or enumerator is written in digits: 3 becomes "3". KeyOf
  // turns it back.
  static std::string KeyText(const std::string& key) { return key; }
  static std::string KeyText(auto number) { return ToText(static_cast<int>(number)); }

  // In one go: a JSON object that grows copies the members it has, with all that is inside them.
  Json Finish() {
    return Json::object_t(std::make_move_iterator(members_.begin()), std::make_move_iterator(members_.end()));
  }

  std::vector<std::pair<std::string, Json>> members_;
};

// Refuses whatever the writer could not have written, with a SaveError that says where it is.
class SaveReader {
 public:
  // Holds references only: the JSON, the name and the parent must outlive the reader. The chain of
  // parents exists for the path in error messages.
  SaveReader(const Json& json, std::string_view name, const SaveReader* parent = nullptr)
      : json_(json), name_(name), parent_(parent) {}

  template <class T>
  void Read(T& object) const {
    Require(json_.is_object(), "is not an object");
    SaveSchema::Fields(object, *this);
    // A trigger parses its arguments when it is made.
    if constexpr (std::same_as<T, Trigger>) object = Trigger(object.Key, object.Value);
  }

  void Read(int& value) const {
    // JSON allows integers beyond int. 3000000000 cannot survive the trip through int, so the
    // comparison fails and it is refused.
    Require(json_.is_number_integer() && ToInt(json_.get<double>()) == json_.get<double>(), "is not an integer");
    value = json_.get<int>();
  }
  void Read(bool& value) const {
    Require(json_.is_boolean(), "is neither true nor false");
    value = json_.get<bool>();
  }
  void Read(std::string& value) const {
    Require(json_.is_string(), "is not a text");
    value = json_.get<std::string>();
  }
  template <SavedEnum T>
  void Read(T& value) const {
    // Takes any integer; whether it names an enumerator is left to the checks after reading.
    value = static_cast<T>(As<int>());
  }
  void Read(const cfg::BonusCollection*& bonus) const {
    bonus = ConfigTables::Tables().TbBonusCollection.GetOrDefault(As<std::string>());
    Require(bonus != nullptr, "names no bonus collection");
  }
  void Read(NameList& names) const {
    for (std::string& name : As<std::vector<std::string>>()) names.push_back(std::move(name));
  }
  void Read(TriggerMap& map) const {
    for (auto& [key, triggers] : As<OrderedMap<std::string, std::vector<Trigger>>>()) {
      // Add gets only the trigger, so it is filed by what it carries itself, not by the key of the
      // JSON object.
      for (Trigger& trigger : triggers) map.Add(std::move(trigger));
    }
  }
  template <class T>
  void Read(std::shared_ptr<T>& pointer) const {
    // The object is made before it is read, so a null is refused as no object. A pointer that may
    // be empty has to go through Nullable.
    Read(*(pointer = std::make_shared<T>()));
  }
  template <class T>
  void Read(std::optional<T>& value) const {
    Read(value.emplace());
  }
  template <class T>
  void Read(std::vector<T>& list) const {
    Require(json_.is_array(), "is not a list");
    for (const Json& item : json_) {
      // Taken before emplace_back changes the size, and kept in a variable because the reader only
      // views it. It makes messages such as "Team.0 lacks Level."
      const std::string index = ToText(list.size());
      SaveReader(item, index, this).Read(list.emplace_back());
    }
  }
  template <class Key, class Value>
  void Read(OrderedMap<Key, Value>& map) const {
    Require(json_.is_object(), "is not an object");
    for (const auto& [name, value] : json_.get_ref<const Json::object_t&>()) {
      const Key key = KeyOf<Key>(name);
      // Without this a second value would be read into the first one's object, where lists would
      // grow instead of being replaced.
      Require(!map.Contains(key), "holds a key twice");
      SaveReader(value, name, this).Read(map[key]);
    }
  }

  void operator()(const char* name, auto& value) const { Member(name).Read(value); }
  void Nullable(const char* name, auto& value) const {
    // The member must be there, but a null leaves the value as it was made.
    if (const SaveReader member = Member(name); !member.json_.is_null()) member.Read(value);
  }
  // Does nothing, so that one schema can describe both directions; what such a member holds has to
  // come from elsewhere.
  void WriteOnly(const char*, const auto&) const {}

 private:
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }

  template <class Key>
  Key KeyOf(const std::string& text) const {
    if constexpr (std::same_as<Key, std::string>) {
      return text;
    } else {
      const std::optional<int> number = TryParseInt(text);
      Require(number.has_value(), "has a key that is no number");
      return static_cast<Key>(*number);
    }
  }

  // The result points back to this reader, so it must not outlive it.
  SaveReader Member(const char* name) const {
    const auto found = json_.find(name);
    if (found == json_.end()) throw SaveError(Format("{0} lacks {1}.", Path(), name));
    return {*found, name, this};
  }

  void Require(bool holds, std::string_view complaint) const {
    if (!holds) throw SaveError(Format("{0} {1}.", Path(), complaint));
  }

  // Put together from the root downwards, and only once something has failed.
  std::string Path() const { return (parent_ ? parent_->Path() + "." : "") + std::string(name_); }

  const Json& json_;
  std::string_view name_;
  const SaveReader* parent_;
};

}  // namespace kalvor
