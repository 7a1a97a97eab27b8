#pragma once

#include <string>
#include <vector>

#include "config/block_shape.hpp"
#include "config/trigger.hpp"
#include "data/from_record.hpp"
#include "data/fwd.hpp"
#include "data/saveable.hpp"

namespace kalvor {

// The inner art of a role whose record names none.
inline constexpr char kBasicXinfa[] = "基础心法";

// An owned inner art: it shapes its owner's skill board and rewards what is placed on it.
class XinfaInstance final : public ISaveable {
 public:
  XinfaInstance() = default;
  explicit XinfaInstance(std::string key, const MapPlayerPtr& owner = nullptr);
  explicit XinfaInstance(const cfg::Xinfa& xinfa, const MapPlayerPtr& owner = nullptr);

  const cfg::Xinfa& Data() const;
  const BlockShape& DantianShape() const;
  // What each of the record's unlock effects grants once it is unlocked.
  const std::vector<Trigger>& UnlockTriggers() const;

  // The unlock effects, green or red by the state of the owner's board.
  std::string GetDesc() const;
  // The health it gives. Needs an owner.
  std::string GetAttrDesc() const;
  std::string GetDefenceDesc() const { return {}; }

  void BindData(const MapPlayerPtr& owner) { Owner = owner; }
  std::string_view SType() const override { return "XinfaInstance"; }
  void OnSave() override;

  std::string Key;
  int Level = 0;            // Only stored.
  bool IsEquipped = false;  // Only stored.
  int OwnerId = 0;          // Noted by OnSave.
  std::weak_ptr<MapPlayer> Owner;

 private:
  FromRecord<std::vector<Trigger>> unlockTriggers_;
};

}  // namespace kalvor
