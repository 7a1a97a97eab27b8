#pragma once

#include <memory>

namespace kalvor {

namespace cfg {
struct BonusCollection;
struct Buff;
struct Card;
struct InternalSkillEffect;
struct Location;
struct MapCard;
struct MapEnemy;
struct Role;
struct Skill;
struct SkillBag;
struct Talent;
struct Xinfa;
}  // namespace cfg

class BuffInstance;
class Dantian;
class DantianBlockInstance;
class GameRuntimeData;
class MapInstance;
class MapPlayer;
class SkillInstance;
class XinfaInstance;
struct LocationInstance;
struct MapCardInstance;
struct TaskInstance;

// These are shared and compared by identity. The cells of the map and of a skill board belong to
// their grid and travel as plain pointers.
using BuffInstancePtr = std::shared_ptr<BuffInstance>;
using MapCardInstancePtr = std::shared_ptr<MapCardInstance>;
using MapPlayerPtr = std::shared_ptr<MapPlayer>;
using SkillInstancePtr = std::shared_ptr<SkillInstance>;
using TaskInstancePtr = std::shared_ptr<TaskInstance>;
using XinfaInstancePtr = std::shared_ptr<XinfaInstance>;

// The one way into the private fields that a save holds.
struct SaveSchema;

}  // namespace kalvor
