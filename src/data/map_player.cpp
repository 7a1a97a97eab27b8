/*
 * Builds roles and ties loaded ones back together. Create assembles a role in a fixed order:
 * identity, inner art, board, level attributes, talents, and health last. BindData does the
 * relinking for a role read from a save, and the lookups of records go by the keys the role holds
 * at that moment.
 */
#include "data/map_player.hpp"

#include "config/tables.hpp"
#include "data/game_runtime_data.hpp"

namespace kalvor {

MapPlayer::MapPlayer() : EquippedXinfa(std::make_shared<XinfaInstance>(kBasicXinfa)) {}

MapPlayerPtr MapPlayer::Create(std::string key, std::string xinfa, Type type, int level, std::string mapEnemyKey,
                               TalentCommands talentCommands) {
  auto role = std::make_shared<MapPlayer>();
  role->PlayerTypeInt = static_cast<int>(type);
  role->MapEnemyKey = std::move(mapEnemyKey);
  role->PlayerName = key;
  role->Key = std::move(key);
  role->EquippedXinfa = std::make_shared<XinfaInstance>(std::move(xinfa), role);
  role->Dantian = kalvor::Dantian(*role);
  if (type == Type::MapEnemy && role->MapEnemyData()) role->EnemyStayXun = role->MapEnemyData()->StayXun;
  // Comes before the talents, so that their gain commands meet a role with its level and
  // attributes in place.
  role->SetLevelAttribute(level);

  for (const std::string& talent : role->Data().InitTalents) {
    if (talentCommands == TalentCommands::Run) {
      role->AddTalent(talent);
    } else {
      role->TalentsKeys.push_back(talent);
    }
  }
  // Keys that were only pushed have had no rebuild yet. Maximum health sums the triggers, so it is
  // read after this.
  role->InitTriggers();
  role->Health = role->MaxHealth();
  return role;
}

void MapPlayer::BindData() {
  const MapPlayerPtr self = shared_from_this();
  EquippedXinfa->BindData(self);
  for (const SkillInstancePtr& skill : GetAllSkills()) skill->BindData(self);
  // A save holds the skill of a slot a second time, by value.
  for (SkillInstancePtr* slot : {&Weapon, &Armor, &Accessory}) {
    // Matching by UUID makes slot and board share one object again, so a change to one shows in
    // the other.
    if (*slot) *slot = FindEquippedSkill((*slot)->UUID);
  }
  Dantian.BindData(*this);
  // Not InitTriggers, which would also refill inner force and heal.
  DeriveTriggers();
}

const cfg::Role& MapPlayer::Data() const {
  // Key is a public field that can change after the first lookup, so the cached record is checked
  // against it.
  if (!data_ || data_->Key != Key) data_ = &ConfigTables::Tables().TbRole.Get(Key);
  return *data_;
}

const cfg::MapEnemy* MapPlayer::MapEnemyData() const {
  return MapEnemyKey.empty() ? nullptr : &ConfigTables::Tables().TbMapEnemy.Get(MapEnemyKey);
}

bool MapPlayer::NeedsBattle() const {
  const cfg::MapEnemy* enemy = MapEnemyData();
  return enemy && enemy->NeedBattle;
}

bool MapPlayer::IsGatekeeper() const {
  const cfg::MapEnemy* enemy = MapEnemyData();
  return enemy && IsGatekeeper(*enemy);
}

bool MapPlayer::IsGatekeeper(const cfg::MapEnemy& record) {
  return record.NeedBattle && record.MapNpcBattleType.LosePlayerInfluence == "GAMEOVER";
}

LocationInstance* MapPlayer::CurrentLocationInstance() const {
  return GameRuntimeData::Instance().MapInstance.GetLocationInstance(CurrentLocation);
}

void MapPlayer::Heal(int value) { Health = SaturatingAdd(Health, value); }

}  // namespace kalvor
