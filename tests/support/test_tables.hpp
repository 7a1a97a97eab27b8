#pragma once

// A small set of tables for one test. A new row has sensible values for all that is left unsaid.
//
//   TestTables tables;
//   tables.Role("侠客").BaseHp = 300;
//   tables.Skill("直拳").EffectTrigger = {{"伤害", "10"}};
//   tables.Talent("铁骨").Talenttriggers = {{"防御", "5"}};
//   tables.Row<cfg::Buff>("中毒").FadeWay = BuffFadeWay::Half;
//   tables.Add(cfg::Event{.Key = "赏钱", .Commands = {{"获得金钱", {"10"}}}});
//   tables.Install();  // now they are ConfigTables::Tables(); call it again after further changes

#include <deque>
#include <map>

#include "config/tables.hpp"

namespace kalvor {

class TestTables {
 public:
  // Holds only "基础心法", which every role falls back on: an empty board of 3 × 3.
  TestTables();
  // A copy of the game's own tables, to change a few rows of.
  static TestTables OfTheGame();

  TestTables(TestTables&&) = default;
  TestTables& operator=(TestTables&&) = default;

  // The row of that key (a skill's key and star; an id), made if it is new. The reference stays good.
  template <class T>
  T& Row(std::string key) {
    T row{};
    if constexpr (requires { row.Key; })
      row.Key = std::move(key);
    else
      row.Id = std::move(key);
    return FindOrAdd(std::move(row));
  }
  template <class T>
  T& Row(int id) {
    return FindOrAdd(T{.Id = id});
  }
  cfg::Skill& Skill(std::string key, int star = 1) {
    return FindOrAdd(cfg::Skill{.Key = std::move(key), .Star = star});
  }
  cfg::Role& Role(std::string key) { return Row<cfg::Role>(std::move(key)); }
  cfg::Talent& Talent(std::string key) { return Row<cfg::Talent>(std::move(key)); }
  cfg::Xinfa& Xinfa(std::string key) { return Row<cfg::Xinfa>(std::move(key)); }
  cfg::Buff& Buff(std::string key) { return Row<cfg::Buff>(std::move(key)); }
  // A `SelectRole` together with the `Role` that it needs, which is returned.
  cfg::Role& Hero(std::string key);
  // A map enemy with its role, whose victory over the hero costs a defeat chance.
  cfg::MapEnemy& Gatekeeper(std::string key);

  // Adds a row, in place of any of the same key. Fields left at zero or empty get their defaults; to
  // have a real zero there, set it through the result.
  template <class T>
  T& Add(T row) {
    FillDefaults(row);
    return FindOrAdd(row) = row;
  }

  // All rows of one table, in order.
  template <class T>
  std::deque<T>& Rows() {
    std::shared_ptr<void>& rows = rows_[T::kRecordName];
    if (!rows) rows = std::make_shared<std::deque<T>>();
    return *static_cast<std::deque<T>*>(rows.get());
  }

  // Resolves a copy of the rows and makes it the current registry.
  const cfg::Tables& Install();

 private:
  template <class T>
  T& FindOrAdd(T row) {
    FillDefaults(row);
    for (T& known : Rows<T>()) {
      if (cfg::RecordKey::Of(known) == cfg::RecordKey::Of(row)) return known;
    }
    return Rows<T>().emplace_back(std::move(row));
  }

  template <class T>
  static void Default(T& field, const std::type_identity_t<T>& value) {
    if (field == T{}) field = value;
  }

  // A row is named after its key, and takes part in the draws that it is written for.
  template <class T>
  static void FillDefaults(T& row) {
    if constexpr (requires { row.Name = row.Key; }) Default(row.Name, row.Key);
    if constexpr (requires { row.ShowName = row.Key; }) Default(row.ShowName, row.Key);
    if constexpr (requires { row.Roledata = row.Key; }) Default(row.Roledata, row.Key);
    if constexpr (requires { row.Rare; }) Default(row.Rare, 1);
    if constexpr (requires { row.MaxCount; }) Default(row.MaxCount, 9);
    if constexpr (requires { FillOwnDefaults(row); }) FillOwnDefaults(row);
  }
  static void FillOwnDefaults(cfg::Skill& row);
  static void FillOwnDefaults(cfg::Xinfa& row);
  static void FillOwnDefaults(cfg::Buff& row);
  static void FillOwnDefaults(cfg::Role& row);
  static void FillOwnDefaults(cfg::SelectRole& row);
  static void FillOwnDefaults(cfg::Teammate& row);
  static void FillOwnDefaults(cfg::MapCard& row);
  static void FillOwnDefaults(cfg::BonusCollection& row);

  std::map<std::string_view, std::shared_ptr<void>> rows_;
};

}  // namespace kalvor
