/*
 * Fills in test rows and turns them into the registry that the rules read. Rows collect in the
 * object's own lists, where zero or empty fields take the defaults below. Install copies them into
 * fresh tables, so later changes stay unseen until it runs again.
 */
#include "support/test_tables.hpp"

#include "config/table_walk.hpp"

namespace kalvor {
namespace {

constexpr const char* kBasicInnerArt = "基础心法";

}  // namespace

TestTables::TestTables() { Xinfa(kBasicInnerArt); }

TestTables TestTables::OfTheGame() {
  const cfg::Tables game(ConfigTables::LoadByteBuf);
  TestTables copy;
  cfg::ForEachTable(game, [&]<class T>(std::string_view, const cfg::Table<T>& table) {
    // Copies the rows by value, since `game` ends with this function. They bypass the defaults, so
    // zeros in the game's data stay zero.
    copy.Rows<T>().assign(table.DataList().begin(), table.DataList().end());
  });
  return copy;
}

cfg::Role& TestTables::Hero(std::string key) {
  // The key is copied here and moved only in the last call, which must therefore come second.
  Row<cfg::SelectRole>(key);
  return Role(std::move(key));
}

cfg::MapEnemy& TestTables::Gatekeeper(std::string key) {
  Role(key);
  return Add(cfg::MapEnemy{
      .Key = std::move(key), .NeedBattle = true, .MapNpcBattleType = {.LosePlayerInfluence = "GAMEOVER"}});
}

const cfg::Tables& TestTables::Install() {
  auto tables = std::make_unique<cfg::Tables>();
  cfg::ForEachTable(*tables, [this]<class T>(std::string_view, cfg::Table<T>& table) {
    // A type that the test has not touched gets an empty list from Rows, and so an empty table.
    table = cfg::Table<T>(std::vector<T>(Rows<T>().begin(), Rows<T>().end()));
  });
  // Must come before Install, which takes the tables over.
  tables->Resolve();
  ConfigTables::Install(std::move(tables));
  return ConfigTables::Tables();
}

// A free one-cell punch that has no effects yet.
void TestTables::FillOwnDefaults(cfg::Skill& row) {
  Default(row.OriginSkill, row.Key);
  // A star of 0 counts as unset too: Skill("直拳", 0) ends up as star 1.
  Default(row.Star, 1);
  Default(row.Type, SkillType::Quan);
  Default(row.Shape.Content, "金");
  Default(row.TargetType, "enemy");
  Default(row.TargetCnt, 1);
  Default(row.BaseMingzhong, 100);
}

void TestTables::FillOwnDefaults(cfg::Xinfa& row) { Default(row.Shape.Content, "1,1,1\n1,1,1\n1,1,1"); }

void TestTables::FillOwnDefaults(cfg::Buff& row) { Default(row.FadeWay, BuffFadeWay::Minus); }

// 100 health, 100 inner force and 10 of each attribute, at every level.
void TestTables::FillOwnDefaults(cfg::Role& row) {
  Default(row.RoleType, RoleType::Enemy);
  Default(row.BaseHp, 100);
  Default(row.BaseMp, 100);
  Default(row.InitCardTypeCount, 5);
  for (int* base : {&row.BaseBili, &row.BaseShenfa, &row.BaseGengu, &row.BaseWuxing, &row.BaseFuyuan})
    Default(*base, 10);
  for (int* cap : {&row.MaxBili, &row.MaxShenfa, &row.MaxGengu, &row.MaxWuxing, &row.MaxFuyuan}) Default(*cap, 999);
}

void TestTables::FillOwnDefaults(cfg::SelectRole& row) {
  Default(row.InitDeckCostPoint, 20);
  Default(row.InitSkillBagSize, 10);
  Default(row.InitLifeCount, 3);
}

// The constructor adds this row, so the default names one that a small set holds.
void TestTables::FillOwnDefaults(cfg::Teammate& row) { Default(row.InternalSkill, kBasicInnerArt); }

void TestTables::FillOwnDefaults(cfg::MapCard& row) {
  Default(row.InitType, MapCardInitType::Permanent);
  Default(row.EffectType, MapCardEffectType::Self);
}

void TestTables::FillOwnDefaults(cfg::BonusCollection& row) {
  Default(row.Weight, 1);
  Default(row.BonusSwitch.BonusLvMax, 99);
  Default(row.BonusType, "获取所有");
}

}  // namespace kalvor
