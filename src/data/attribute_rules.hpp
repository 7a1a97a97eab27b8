/*
 * Ties each of five role attributes to its name, to the trigger names of its bonuses and to the
 * fields of a role's record, so that one loop can serve them all.
 */
#pragma once

#include <string_view>

#include "config/enums.hpp"
#include "config/records/roles.hpp"
#include "engine/core/name_key.hpp"

namespace kalvor {

// How an attribute is called, and where the triggers and a role's record speak of it.
struct AttributeRule {
  RoleProperty property;
  std::string_view word;
  NameKey bonus, percentBonus, growthBonus;
  // Pointers to members: role.*rule.base reads the field from whichever role is at hand.
  int cfg::Role::* base;
  float cfg::Role::* growth;
  int cfg::Role::* cap;
};

// Filled by position; the three trigger names share a type, so the compiler accepts them in the
// wrong order.
inline constexpr AttributeRule kAttributeRules[] = {
    {RoleProperty::Bili, "臂力", "臂力加成", "臂力百分比加成", "臂力成长加成", &cfg::Role::BaseBili,
     &cfg::Role::AddBili, &cfg::Role::MaxBili},
    {RoleProperty::Shenfa, "身法", "身法加成", "身法百分比加成", "身法成长加成", &cfg::Role::BaseShenfa,
     &cfg::Role::AddShenfa, &cfg::Role::MaxShenfa},
    {RoleProperty::Gengu, "根骨", "根骨加成", "根骨百分比加成", "根骨成长加成", &cfg::Role::BaseGengu,
     &cfg::Role::AddGengu, &cfg::Role::MaxGengu},
    {RoleProperty::Wuxing, "悟性", "悟性加成", "悟性百分比加成", "悟性成长加成", &cfg::Role::BaseWuxing,
     &cfg::Role::AddWuxing, &cfg::Role::MaxWuxing},
    {RoleProperty::Fuyuan, "福缘", "福缘加成", "福缘百分比加成", "福缘成长加成", &cfg::Role::BaseFuyuan,
     &cfg::Role::AddFuyuan, &cfg::Role::MaxFuyuan},
};

}  // namespace kalvor
