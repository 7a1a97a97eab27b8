#pragma once

#include "config/record.hpp"

namespace kalvor::cfg {

struct ConfigValues {
  KALVOR_RECORD(ConfigValues);
  KALVOR_FIELD_AS(int, DefaultPoint, "default_point");
  KALVOR_FIELD_AS(int, DefaultMoney, "default_money");
};

// The label and the hint of a name, such as "BaseBili".
struct ConstValues {
  KALVOR_RECORD(ConstValues);
  KALVOR_FIELD(std::string, Key);
  KALVOR_FIELD(std::string, Value);
  KALVOR_FIELD(std::string, Desc);
};

}  // namespace kalvor::cfg
