/*
 * Checks that the pictures, layouts, sounds and avatars which the game asks for by name can be
 * found. Names come from three places: literals scanned out of the sources, lists written here for
 * addresses joined at run time, and the records of the tables. The last two tests turn to seals
 * made from records and to hit effects, which have to appear and then clear themselves away.
 */
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <set>

#include "engine/core/text_assets.hpp"
#include "engine/scene/pictures.hpp"
#include "engine/scene/resource_loader.hpp"
#include "support/screen/screen.hpp"
#include "support/test_tables.hpp"
#include "ui/art/hit_effect.hpp"
#include "ui/art/location_pictures.hpp"
#include "ui/art/seal.hpp"
#include "ui/figures/avatar.hpp"

namespace kalvor {
namespace {

using ArtTest = ScreenTest;

std::string IconAddress(const std::string& name) { return ConStr::ItemIconPath + name + ".png"; }

// Renders at 32 × 32 and looks for one pixel that is more than half opaque. A picture that loads
// but comes out blank therefore fails, which Pictures::Exists alone need not tell.
bool IsDrawn(const std::string& address) {
  const QImage image = Pictures::Render(address, {32, 32});
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 128) return true;
  return false;
}

// What the first group of the pattern matches, anywhere in the sources and the layouts.
std::set<std::string> NamedInCode(const char* pattern) {
  const QRegularExpression expression(pattern);
  std::set<std::string> names;
  // The first root is the assets folder itself, the second the src folder beside it.
  for (const char* folder : {"", "/../src"}) {
    QDirIterator files(QString::fromStdString(AssetPath("Assets/")) + folder, {"*.cpp", "*.hpp", "*.qml"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
      QFile file(files.next());
      EXPECT_TRUE(file.open(QFile::ReadOnly));
      // Only the captured group is kept, and the set drops repeats, so a name used in many files
      // is checked once.
      for (const auto& match : expression.globalMatch(QString::fromUtf8(file.readAll())))
        names.insert(match.captured(1).toStdString());
    }
  }
  // A pattern that matches nothing would let its caller's loop pass without checking a single
  // name.
  EXPECT_FALSE(names.empty()) << pattern;
  return names;
}

TEST_F(ArtTest, EveryAddressThatTheCodeSpellsOutResolves) {
  // Leaving out "{" skips format strings such as "Battle{0}.png", whose full address is known only
  // at run time; the next test spells those out.
  for (const std::string& picture : NamedInCode(R"re("(Assets/[^"{]+\.png)")re"))
    EXPECT_TRUE(Pictures::Exists(picture)) << picture;
  for (const std::string& layout : NamedInCode(R"re("(Assets/[^"{]+\.prefab)")re"))
    EXPECT_TRUE(ResourceLoader::TemplateExists(layout)) << layout;
  // Sounds are matched without their folder: the class stops at a slash or a quote, so "a/b.wav"
  // yields b.wav, and the music folder is put in front.
  for (const std::string& sound : NamedInCode(R"re(([^"/\n]+\.(mp3|wav))")re"))
    EXPECT_TRUE(TextAssets::Load("Assets/BuildSource/Music/" + sound)) << sound;
}

TEST_F(ArtTest, EveryAddressThatTheCodePutsTogetherResolves) {
  for (const char* icon : {"coin", "gaoshoutiaozhanshu", "jingyan", "talnetnew", "wenhao", "xingzhuang"})
    EXPECT_TRUE(IsDrawn(IconAddress(icon))) << icon;
  for (const char* picture : {"Cell-Colors/0", "Cell-Colors/1", "Cell-Colors/2", "Cell-Colors/5", "Cell-Colors/6",
                              "Cell-Colors/7", "Cell-Colors/8", "Cell-Colors/9", "AI/Pug", "Portraits/elingdaoke"})
    EXPECT_TRUE(IsDrawn(ConStr::UIResourcePath + std::string(picture) + ".png")) << picture;
  for (const char* scenery : {"Bamboo", "Dusk", "Mountains"})
    EXPECT_TRUE(Pictures::Exists(Format("Assets/Pictures/Backdrops/Battle{0}.png", scenery))) << scenery;
  // Runs over the numbers from 0 to Yamen, so a location type added after Yamen needs a new upper
  // end here.
  for (unsigned type = 0; type <= static_cast<unsigned>(LocationType::Yamen); ++type)
    EXPECT_TRUE(IsDrawn(BuildingAddress("", static_cast<LocationType>(type), type))) << type;
}

TEST_F(ArtTest, EveryAddressThatTheTablesNameResolves) {
  ConfigTables::Init(true);
  const cfg::Tables& tables = ConfigTables::Tables();
  // Takes a pointer to a member, so that one helper serves tables with different record types. An
  // empty field passes, as a record may go without an icon.
  const auto expectIcons = [](const auto& table, auto field) {
    for (const auto& record : table.DataList())
      EXPECT_TRUE((record.*field).empty() || IsDrawn(IconAddress(record.*field))) << record.*field;
  };
  expectIcons(tables.TbSkills, &cfg::Skill::Key);
  expectIcons(tables.TbSkillBag, &cfg::SkillBag::Icon);
  expectIcons(tables.TbMapCrad, &cfg::MapCard::Icon);
  expectIcons(tables.TbMapCrad, &cfg::MapCard::Frame);
  expectIcons(tables.TbBuff, &cfg::Buff::Key);
  expectIcons(tables.TbCard, &cfg::Card::Icon);
  expectIcons(tables.TbCard, &cfg::Card::Frame);
  expectIcons(tables.TbItem, &cfg::Item::Icon);
  expectIcons(tables.TbBonusCollection, &cfg::BonusCollection::Icon);

  for (const auto& skill : tables.TbSkills.DataList())
    EXPECT_TRUE(skill.Animation.empty() ||
                ResourceLoader::TemplateExists(ConStr::SFXPath + skill.Animation + ".prefab"))
        << skill.Animation;
  for (const auto& place : tables.TbLocation.DataList())
    EXPECT_TRUE(IsDrawn(BuildingAddress(place.Name, place.Type))) << place.Name;
  // Avatars get no such exemption: an empty name is looked up like the others.
  for (const auto& role : tables.TbRole.DataList()) EXPECT_TRUE(Avatars::Find(role.Avatar)) << role.Avatar;
  for (const auto& hero : tables.TbSelectRole.DataList()) EXPECT_TRUE(Avatars::Find(hero.Avatar)) << hero.Avatar;
  for (const auto& god : tables.TbGods.DataList()) EXPECT_TRUE(Avatars::Find(god.Icon)) << god.Icon;
}

TEST_F(ArtTest, ASealShowsItsRecord) {
  TestTables tables;
  tables.Add(cfg::Skill{.Key = "wave", .Name = "浪击", .Type = SkillType::DaoJian, .Shape = BlockShape("金,水,水")});
  tables.Add(cfg::MapCard{.Key = "回血卡", .Icon = "愈"});
  tables.Install();

  // A skill's seal is found by its key but shows its Name; the card below is found by its Icon,
  // not by its key "回血卡".
  const Seal skill = FindSeal("wave").value();
  EXPECT_EQ(skill.name, "浪击");
  EXPECT_EQ(skill.colour, QColor("#4479A8"));
  EXPECT_EQ(skill.motif, "Sword");
  EXPECT_EQ(FindSeal("愈").value().name, "愈");
  // "wave" names a row installed above, so its icon must draw; "nothing" names none, so its
  // address must not exist.
  EXPECT_TRUE(IsDrawn(IconAddress("wave")));
  EXPECT_FALSE(Pictures::Exists(IconAddress("nothing")));
}

TEST_F(ArtTest, HitEffectsShowAndRemoveThemselves) {
  const SceneObject field = SceneObject::Create("field");
  const QImage empty = Grab();
  int place = 0;
  for (const QFileInfo& file : QDir(QString::fromStdString(AssetPath(ConStr::SFXPath))).entryInfoList({"*.svg"})) {
    // Lays the effects out seven to a row: number 8 goes to column 1 of row 1, at x 150 + 270 =
    // 420 and y 170 + 300 = 470.
    PlayHitEffect(file.baseName().toStdString(), field, QPointF(150 + place % 7 * 270, 170 + place / 7 * 300));
    ++place;
  }
  // Half-way through the effects the screen must differ from the grab taken before them. A whole
  // duration more brings the time to one and a half, when the field must be empty.
  Step(kHitEffectSeconds / 2);
  EXPECT_NE(Grab(), empty);
  Step(kHitEffectSeconds);
  EXPECT_TRUE(field.Children().empty());
}

}  // namespace
}  // namespace kalvor
