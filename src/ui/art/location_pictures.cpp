/*
 * Chooses the building picture for a map location. BuildingAddress wraps the name from
 * BuildingName in a path; BuildingName tries the words of kByWord first, then the location's type,
 * and last the wayside pictures. A word in the name therefore outranks the type: a Market with 竹
 * in its name shows Bamboo.
 */
#include "ui/art/location_pictures.hpp"

namespace kalvor {
namespace {

// The first word found decides, so the particular shops come before the plain ones.
constexpr std::pair<std::string_view, std::string_view> kByWord[] = {
    {"老友", "OldFriendShop"},
    {"天使", "AngelShop"},
    {"魔", "DemonShop"},
    {"客栈", "Inn"},
    {"驿", "PostHouse"},
    {"衙", "Yamen"},
    {"门", "Gate"},
    {"酒", "Tavern"},
    {"赌", "GamblingHouse"},
    {"当铺", "Pawnshop"},
    {"铁", "Smithy"},
    {"镖", "EscortAgency"},
    {"兽", "Den"},
    {"机关", "Workshop"},
    {"书", "Bookstore"},
    {"杂货", "Grocery"},
    {"商店", "Grocery"},
    {"亭", "Shrine"},
    {"庙", "Shrine"},
    {"竹", "Bamboo"},
    {"柳", "Willow"},
    {"桃", "Blossom"},
    {"枫", "Maple"},
    {"松", "Pine"},
};

constexpr std::string_view kWayside[] = {"Pine", "Blossom", "Bamboo", "Willow", "Rock", "Maple"};

std::string_view BuildingName(std::string_view name, LocationType type, unsigned variety) {
  // Rows are tried from the top, wherever the word stands in the name: 衙门 contains both 衙 and 门
  // and becomes a Yamen, as that row is earlier.
  for (const auto& [word, building] : kByWord)
    if (name.find(word) != std::string_view::npos) return building;
  switch (type) {
    case LocationType::InitialLocation: return "Gate";
    case LocationType::TrainingGym: return "TrainingGym";
    case LocationType::MartialArtsHall: return "MartialHall";
    case LocationType::Bookstore: return "Bookstore";
    case LocationType::AdventureSpot: return "Grotto";
    case LocationType::Market: return "Market";
    case LocationType::MartialExpedition: return "EscortAgency";
    case LocationType::Arena: return "Arena";
    case LocationType::MonsterSpawnPoint: return "Camp";
    case LocationType::SpecialLocation: return "Shrine";
    case LocationType::Sect: return "Sect";
    case LocationType::Yamen: return "Yamen";
    // The remainder keeps any number within the list: with six pictures a variety of 8 gives index
    // 2, Bamboo. The same variety gives the same picture each time.
    default: return kWayside[variety % std::size(kWayside)];
  }
}

}  // namespace

std::string BuildingAddress(std::string_view name, LocationType type, unsigned variety) {
  return "Assets/Pictures/Buildings/" + std::string(BuildingName(name, type, variety)) + ".png";
}

}  // namespace kalvor
