/*
 * Puts a role into words: its state, its triggers and its equipped skills. The texts are built
 * from the live values on each call, and trigger texts share one helper that logs a faulty
 * description instead of throwing.
 */
#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "data/trigger_text.hpp"
#include "engine/core/log.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("MapPlayer");

// Stops at the first trigger whose description is faulty.
std::string TriggerLines(std::initializer_list<const TriggerMap*> maps) {
  // Declared outside the try block, so the lines gathered before a fault are still returned.
  std::string text;
  try {
    for (const TriggerMap* map : maps) {
      for (const auto& [key, list] : *map) {
        for (const Trigger& trigger : list) text += DescribeRoleTrigger(key, Split(trigger.Value, ','));
      }
    }
  } catch (const std::exception& error) {
    kLogger.Error(error.what());
  }
  return text;
}

}  // namespace

std::string MapPlayer::GetDescription() const {
  using enum RoleProperty;
  const cfg::Tables& tables = ConfigTables::Tables();
  // A figure that is not fought shows only its remaining stay and event text; the rest is for the
  // hero and for roles met in battle.
  if (const cfg::MapEnemy* figure = MapEnemyData(); figure && !figure->NeedBattle) {
    return Format("事件剩余旬数:{0}\n\n{1}\n --------------\n", EnemyStayXun, figure->EventDesc);
  }

  std::string text = Format("生命：{0}/{1}\n内力：{2}/{3}\n", Health, MaxHealth(), Mp, MaxMp());
  for (const RoleProperty property : {Gengu, Bili, Fuyuan, Shenfa, Wuxing}) {
    // Taken as 64 bits so that the difference cannot overflow. Base 10 and final 15 read "10 + 5".
    const std::int64_t base = GetBaseAttribute(property);
    text += Format("{0}：{1} + {2}\n", GetAttrString(property), base, GetFinalAttribute(property) - base);
  }
  text +=
      Format("防御：{0}\n暴击：{1}\n命中：{2}\n闪避：{3}\n", GetDefence(), GetCritical(), GetMingzhong(), GetDogde());
  text += "天赋：\n";
  for (const std::string& key : TalentsKeys) {
    const cfg::Talent& talent = tables.TbTalent.Get(key);
    text += talent.Name + ":" + talent.Desc + "\n";
  }
  // Only the persistent triggers are listed here; GetAllTriggerDesc puts the derived ones before
  // them.
  return text + "词条：\n" + TriggerLines({&PersistentTriggersMap});
}

std::string MapPlayer::GetAllTriggerDesc() const { return TriggerLines({&derivedTriggers_, &PersistentTriggersMap}); }

std::string MapPlayer::GetEquippedSkillsDesc() const {
  std::string text;
  for (const SkillInstancePtr& skill : EquippedSkills) {
    text += Format("{0} {1}星\n", skill->Data().Name, skill->Star);
  }
  return text;
}

}  // namespace kalvor
