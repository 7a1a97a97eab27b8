/*
 * Makes icons for records out of their own data. FindSeal looks an icon name up in the config
 * tables, and the SealOf overload for the record found turns it into a name, colour, motif and
 * outline. DrawSeal then paints that Seal in layers, with Edge, DrawCharacter and DrawMotif all
 * working in the same square of 100 units about the origin. The tables must be loaded before a
 * seal can be found.
 */
#include "ui/art/seal.hpp"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "config/tables.hpp"
#include "engine/scene/pictures.hpp"

namespace kalvor {
namespace {

using Outline = Seal::Outline;

// These carry no alpha byte; QColor ignores it when made from a QRgb and is opaque.
constexpr QRgb kCard = 0xFAF4E4;
constexpr QRgb kCinnabar = 0xB23A2E;
constexpr QRgb kJade = 0x4E8570;
constexpr QRgb kGold = 0xB98F3C;
constexpr QRgb kIndigo = 0x35557A;

QColor RarityColour(int rarity) {
  constexpr QRgb kColours[] = {0x6F777D, kJade, 0x3F6FA5, 0x7B4A9F, 0xC9822F};
  // Rarities outside 1 to 5 take the nearest colour: 0 gives the first, 9 the last.
  return kColours[std::clamp(rarity, 1, 5) - 1];
}

// That of the element with the most cells.
QColor SkillColour(const cfg::Skill& skill) {
  constexpr std::pair<BlockType, QRgb> kElements[] = {{BlockType::Metal, 0xC09A3C},
                                                      {BlockType::Wood, 0x5C9464},
                                                      {BlockType::Water, 0x4479A8},
                                                      {BlockType::Fire, 0xC5503A},
                                                      {BlockType::Earth, 0x96704A}};
  // Stays in force when the shape has no cell of the five elements.
  QColor colour = RarityColour(skill.Rare);
  std::ptrdiff_t most = 0;
  for (const auto& [element, elementColour] : kElements) {
    std::ptrdiff_t cells = 0;
    for (const auto& row : skill.Shape.Shape()) cells += std::ranges::count(row, static_cast<int>(element));
    // Only a greater count replaces the leader, so a tie goes to the element listed first: two
    // Metal and two Fire cells give the Metal colour. An element without cells cannot win either.
    if (cells <= most) continue;
    most = cells;
    colour = elementColour;
  }
  return colour;
}

const char* SkillMotif(SkillType type) {
  switch (type) {
    case SkillType::Quan: return "Fist";
    case SkillType::DaoJian:
    case SkillType::Weapon: return "Sword";
    case SkillType::QiangGun: return "Spear";
    case SkillType::Qimen: return "Dart";
    case SkillType::Special: return "Swirl";
    case SkillType::Passive: return "Lotus";
    case SkillType::Armor: return "Shield";
    case SkillType::Accessory: return "Pendant";
  }
  return "Star";
}

// Tells apart records that have neither element nor rarity.
QColor ColourOfName(const std::string& name) {
  constexpr QRgb kColours[] = {kCinnabar, kJade, kGold, kIndigo, 0x7B4A8F, 0x3F7F8C, 0x96704A};
  // The hash is taken of the key, so a record has the same colour wherever it is drawn, though two
  // records may share one.
  return kColours[NameKey(name).Hash() % std::size(kColours)];
}

Seal SealOf(const cfg::Skill& skill) {
  // Compares by the order of the enum: Weapon and the types declared after it get the octagon.
  // Moving a SkillType changes outlines here.
  const Outline outline = skill.Type >= SkillType::Weapon ? Outline::Octagon : Outline::Square;
  return {skill.Name, SkillColour(skill), SkillMotif(skill.Type), outline};
}
Seal SealOf(const cfg::MapCard& card) { return {card.ShowName, RarityColour(card.Rare), "Talisman", Outline::Octagon}; }
Seal SealOf(const cfg::Card& card) { return {card.ShowName, RarityColour(card.Rare), "Pouch", Outline::Octagon}; }
Seal SealOf(const cfg::Item& item) { return {item.Name, RarityColour(item.Rare), "Pendant", Outline::Octagon}; }
Seal SealOf(const cfg::SkillBag& bag) { return {bag.ShowName, ColourOfName(bag.Key), "Book"}; }
Seal SealOf(const cfg::BonusCollection& bonus) {
  return {bonus.ShowName, ColourOfName(bonus.Key), "Pouch", Outline::Round};
}
Seal SealOf(const cfg::Xinfa& art) { return {art.Name, RarityColour(art.Rare), "Swirl", Outline::Round}; }
Seal SealOf(const cfg::Talent& talent) { return {talent.Name, kJade, "Star", Outline::Round}; }
Seal SealOf(const cfg::Buff& buff) { return {buff.Name, ColourOfName(buff.Key), "Swirl", Outline::Round}; }
Seal SealOf(const cfg::MapBuff& buff) { return {buff.Name, kGold, "Star", Outline::Round}; }

// The seal of the first record of the tables whose `field` is `value`.
template <class... Tables>
std::optional<Seal> FirstSeal(auto field, std::string_view value, const Tables&... tables) {
  std::optional<Seal> seal;
  const auto search = [&](const auto& records) {
    const auto found = std::ranges::find(records, value, field);
    if (found != records.end()) seal = SealOf(*found);
    return seal.has_value();
  };
  (search(tables.DataList()) || ...);
  return seal;
}

// A seal is drawn in a square of 100 about the origin.
QPainterPath Edge(Outline outline, double half) {
  QPainterPath path;
  // For a half of 50 the straight sides run from -28 to 28 and the corners are cut between 28 and
  // 50.
  const double cut = half * 0.56;
  switch (outline) {
    // The radius shrinks along with the square, so the corner centres stay 33 units from both
    // axes: radius 14 for a half of 47, and 8 for 41. The two edges of a seal thus run parallel. A
    // half must be above 33 for the corners to be round.
    case Outline::Square: path.addRoundedRect(-half, -half, 2 * half, 2 * half, half - 33, half - 33); break;
    case Outline::Round: path.addEllipse(QPointF(), half, half); break;
    case Outline::Octagon:
      path.addPolygon(QList<QPointF>{{-cut, -half},
                                     {cut, -half},
                                     {half, -cut},
                                     {half, cut},
                                     {cut, half},
                                     {-cut, half},
                                     {-half, cut},
                                     {-half, -cut}});
      path.closeSubpath();
  }
  return path;
}

void DrawCharacter(QPainter& painter, const Seal& seal) {
  QFont font("LXGW WenKai");
  font.setPixelSize(56);
  QPainterPath character;
  character.addText(0, 0, font, QString::fromStdString(seal.name).left(1));
  // Centred by the glyph's real bounds and not by the font's metrics, then moved slightly up and
  // left to make room for the shadow.
  character.translate(QPointF(-1, -2) - character.boundingRect().center());
  // The shadow goes first, so that the character painted next covers all but its offset rim.
  painter.fillPath(character.translated(1.6, 2), seal.colour.darker(170));
  painter.setPen(QPen(QColor(kCard), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(kCard));
  painter.drawPath(character);
}

void DrawMotif(QPainter& painter, const Seal& seal) {
  // The half diagonal of this square is about 14.1, so the picture just fits the disc of radius
  // 14.5.
  const QRectF motif(24, 24, 20, 20);
  painter.setPen(QPen(QColor(0xE0B84F), 1.6));
  painter.setBrush(seal.colour.darker(210));
  painter.drawEllipse(motif.center(), 14.5, 14.5);
  // The motif is rendered at the pixels it will cover. In a 128 pixel target at the origin it
  // spans 94.72 to 120.32, which gives a picture 27 pixels wide.
  const QSize pixels = painter.transform().mapRect(motif).toAlignedRect().size();
  painter.drawImage(motif, Pictures::Render("Assets/UIResource/Motifs/" + seal.motif + ".png", pixels));
}

}  // namespace

std::optional<Seal> FindSeal(std::string_view icon) {
  if (icon.empty() || !ConfigTables::IsLoaded()) return {};
  const cfg::Tables& tables = ConfigTables::Tables();
  auto seal = FirstSeal([](const auto& record) -> std::string_view { return record.Icon; }, icon, tables.TbMapCrad,
                        tables.TbCard, tables.TbSkillBag, tables.TbBonusCollection, tables.TbItem);
  // Counted in QString units, as one Chinese character takes three bytes in UTF-8. This holds for
  // a match by Icon only; a match by Key keeps the record's name.
  if (seal && QString::fromUtf8(QByteArrayView(icon)).size() == 1) seal->name = icon;
  if (seal) return seal;
  // The tables are searched in the order given and the first match ends the search, so where two
  // tables share a key the earlier one decides.
  return FirstSeal([](const auto& record) -> std::string_view { return record.Key; }, icon, tables.TbSkills,
                   tables.TbXinfa, tables.TbTalent, tables.TbMapCrad, tables.TbCard, tables.TbSkillBag, tables.TbBuff,
                   tables.TbMapBuff, tables.TbBonusCollection);
}

void DrawSeal(QPainter& painter, const QRectF& target, const Seal& seal) {
  // The layers below change the transform, pen and brush, and restore gives the caller's back.
  painter.save();
  painter.translate(target.center());
  // Width and height scale apart, so a target that is not square stretches the seal. The motif's
  // rim reaches about 49.3 units and stays within the 50 of the square.
  painter.scale(target.width() / 100, target.height() / 100);
  QLinearGradient stone(-30, -48, 30, 48);
  stone.setColorAt(0, seal.colour.lighter(120));
  stone.setColorAt(1, seal.colour.darker(122));
  painter.setBrush(stone);
  painter.setPen(QPen(seal.colour.darker(190), 2));
  painter.drawPath(Edge(seal.outline, 47));
  painter.strokePath(Edge(seal.outline, 41), QPen(QColor(250, 244, 228, 190), 1.5));
  DrawCharacter(painter, seal);
  DrawMotif(painter, seal);
  painter.restore();
}

}  // namespace kalvor
