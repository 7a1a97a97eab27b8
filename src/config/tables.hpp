#pragma once

// All game content: `ConfigTables::Tables().TbRole.Get(key)`. See records.hpp for the `cfg::` prefix.

#include <functional>
#include <memory>

#include "config/records.hpp"
#include "config/table.hpp"

namespace kalvor::cfg {

class Tables {
 public:
  // Gives the JSON text of a table file from its name, such as "kalvor_tbrole".
  using Loader = std::function<std::string(const std::string& file)>;
  using Translator = std::function<std::string(const std::string& key, const std::string& text)>;

  // Empty tables, to be filled by hand and then resolved.
  Tables();
  // Reads every table and resolves the references. Throws a `ConfigError`.
  explicit Tables(const Loader& loader);
  ~Tables();

  // Fills every `_Ref` field.
  void Resolve();
  // No field is translatable, so there is nothing to hand to the translator.
  void TranslateText(const Translator&) const {}

  static std::string FileNameOf(std::string_view tableName);

  // In the order of loading.
  static constexpr int kFirstLine = __LINE__;
  KALVOR_FIELD(Table<ConfigValues>, TbConfigValues);
  KALVOR_FIELD(Table<ConstValues>, TbConstValues);
  KALVOR_FIELD(Table<Location>, TbLocation);
  KALVOR_FIELD(Table<Skill>, TbSkills);
  KALVOR_FIELD(Table<Xinfa>, TbXinfa);
  KALVOR_FIELD(Table<EventSet>, TbEventSet);
  KALVOR_FIELD(Table<Event>, TbEvent);
  KALVOR_FIELD(Table<DantianBlock>, TbDantianBlock);
  KALVOR_FIELD(Table<Buff>, TbBuff);
  KALVOR_FIELD(Table<Role>, TbRole);
  KALVOR_FIELD(Table<Item>, TbItem);
  KALVOR_FIELD(Table<Talent>, TbTalent);
  KALVOR_FIELD(Table<Shop>, TbShop);
  KALVOR_FIELD(Table<BonusCollection>, TbBonusCollection);
  KALVOR_FIELD(Table<BattleLevel>, TbBattleLevel);
  KALVOR_FIELD(Table<RoleTrigger>, TbRoleTrigger);
  KALVOR_FIELD(Table<SkillTrigger>, TbSkillTrigger);
  KALVOR_FIELD(Table<Teammate>, TbTeammate);
  KALVOR_FIELD(Table<MapEnemy>, TbMapEnemy);
  KALVOR_FIELD(Table<Battle>, TbBattle);
  KALVOR_FIELD(Table<Story>, TbStory);
  KALVOR_FIELD(Table<TriggerEvent>, TbTriggerEvent);
  KALVOR_FIELD(Table<Card>, TbCard);
  KALVOR_FIELD(Table<God>, TbGods);
  KALVOR_FIELD(Table<XunSettle>, TbXunSettle);
  KALVOR_FIELD(Table<SelectRole>, TbSelectRole);
  KALVOR_FIELD(Table<InheritItem>, TbInheritItem);
  KALVOR_FIELD(Table<RoleLevelUpBonus>, TbRoleLevelUpBonus);
  KALVOR_FIELD(Table<MapBuff>, TbMapBuff);
  KALVOR_FIELD(Table<MapCard>, TbMapCrad);
  KALVOR_FIELD(Table<SkillBag>, TbSkillBag);
  KALVOR_FIELD(Table<Achievement>, TbAchievement);
  KALVOR_FIELD(Table<RoleDialogs>, TBRoleDialogs);
};

}  // namespace kalvor::cfg

namespace kalvor {

// The one registry of the process. Records stay valid and in place when it is replaced.
class ConfigTables {
 public:
  // Loads the tables unless they are there. A failure throws a `ConfigError` and changes nothing.
  static void Init(bool force);
  static bool IsLoaded() { return tables_ != nullptr; }
  // Throws before the first `Init`.
  static const cfg::Tables& Tables() {
    if (!tables_) ThrowNotLoaded();
    return *tables_;
  }

  // The text of one table file among the assets.
  static std::string LoadByteBuf(const std::string& file);
  // Makes a registry that was built elsewhere the current one.
  static void Install(std::shared_ptr<const cfg::Tables> tables);

 private:
  [[noreturn]] static void ThrowNotLoaded();

  static inline const cfg::Tables* tables_ = nullptr;
};

}  // namespace kalvor
