/*
 * Moves skills between a role's bag and its board and keeps the order in which the equipped ones
 * are cast. Edits go through the role's own equip and unequip calls, and the methods that change
 * the board or the order, except Replace, announce it afterwards. EquippedSkills ties them
 * together: its order is the cast order, and it decides which origins and equipment types are
 * taken. Positions are not stored here, so PlacementOf works them out by search.
 */
#include "rules/models/skill_board_editor.hpp"

#include <algorithm>

#include "battle/battle_role.hpp"
#include "config/records.hpp"
#include "data/dialogs.hpp"
#include "data/game_runtime_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "rules/map_player_logic.hpp"
#include "rules/models/placement_search.hpp"

namespace kalvor {
namespace {

constexpr ILogger kLogger = LogManager::GetLogger("DantianUI");

SkillInstancePtr FindEquipped(const MapPlayer& player, auto matches) {
  const auto found =
      std::ranges::find_if(player.EquippedSkills, [&](const auto& skill) { return matches(skill->Data()); });
  return found == player.EquippedSkills.end() ? nullptr : *found;
}

}  // namespace

SkillBoardEditor::SkillBoardEditor(MapPlayerPtr player) : player_(std::move(player)) {}

// IsInBag must come first: a drop may carry no skill, and HasEquippedOrigin reads the skill's
// record.
bool SkillBoardEditor::CanPlace(const SetSkillInfo& info) const {
  return IsInBag(info.skill) && !HasEquippedOrigin(info.skill) && player_->Dantian.IsEnableToSetSkill(info);
}

bool SkillBoardEditor::Place(const SetSkillInfo& info) {
  if (!IsInBag(info.skill)) return false;
  if (HasEquippedOrigin(info.skill)) {
    UITools::ShowMessage("丹田中已存在技能 " + info.skill->GetShowName() + "，无法重复放置");
    return false;
  }
  const std::string request = Format("{0} ({1}, {2})", info.skill->Key, info.pos.x, info.pos.y);
  // Tested while the worn piece still lies on the board, so a refused drop takes nothing off.
  if (!player_->Dantian.IsEnableToSetSkill(info)) {
    kLogger.Info("OnUseSkillFunc {0} failed", request);
    return false;
  }
  kLogger.Info("OnUseSkillFunc {0}", request);
  if (info.skill->IsEquipment()) {
    const SkillType type = info.skill->Data().Type;
    const SkillInstancePtr worn = FindEquipped(*player_, [&](const cfg::Skill& skill) { return skill.Type == type; });
    if (worn) player_->UnEquipSkill(worn);
  }
  player_->EquipSkill(info);
  MapPlayerLogic::AnnounceChange(player_);
  return true;
}

// Bag and origin do not depend on the spot, so they are checked once and the search asks only the
// board.
std::optional<SetSkillInfo> SkillBoardEditor::FindPlacement(const SkillInstancePtr& skill) const {
  if (!IsInBag(skill) || HasEquippedOrigin(skill)) return std::nullopt;
  const Dantian& board = player_->Dantian;
  return SearchPlacement(board, skill, skill->Shape(),
                         [&](const auto& info) { return board.IsEnableToSetSkill(info); });
}

SkillInstancePtr SkillBoardEditor::SkillAt(int row, int column) const {
  if (!player_->Dantian.IsBlockPosValid(row, column)) return nullptr;
  const SkillInstancePtr& skill = player_->Dantian.GetBlock(row, column).Owner();
  return skill && player_->IsSkillEquipped(skill) ? skill : nullptr;
}

std::optional<SetSkillInfo> SkillBoardEditor::PlacementOf(const SkillInstancePtr& skill) const {
  const Dantian::Blocks blocks = player_->Dantian.GetSkillBlocks(*skill);
  if (blocks.empty()) return std::nullopt;
  // Looks for a position and turn under which the shape agrees with each block the skill covers. Y
  // pairs with the row in pos.x, and X with the column in pos.y. For pos (2, 3) and center (1, 1),
  // a block at Y 2, X 4 is compared with shape cell (1, 2). A shape that matches under several
  // turns gets the lowest of them.
  return SearchPlacement(player_->Dantian, skill, skill->Shape(), [&](const SetSkillInfo& info) {
    const auto center = info.blockShape.GetCenterPos();
    return std::ranges::all_of(blocks, [&](const DantianBlockInstance* block) {
      return block->Type ==
             info.blockShape.GetBlockType(block->Y - info.pos.x + center.row, block->X - info.pos.y + center.column);
    });
  });
}

SkillInstancePtr SkillBoardEditor::Lift(int row, int column) {
  SkillInstancePtr skill = SkillAt(row, column);
  if (!skill) return nullptr;
  player_->UnEquipSkill(skill);
  MapPlayerLogic::AnnounceChange(player_);
  return skill;
}

void SkillBoardEditor::Reset() {
  player_->UnEquipAllSkills();
  MapPlayerLogic::AnnounceChange(player_);
}

void SkillBoardEditor::Replace(const std::vector<SkillInstancePtr>& copies, const SkillInstancePtr& stronger) {
  auto& order = player_->EquippedSkills;
  const auto laid = std::ranges::find_first_of(order, copies);
  // Kept as an index, since removing skills invalidates the iterator. It stays right because laid
  // is the first copy in the order, so other copies come out behind it. With A, copy, B it is 1:
  // removal leaves A, B, equipping makes A, B, new, and the final rotate gives A, new, B.
  const std::ptrdiff_t place = laid - order.begin();
  // Read before the copies are removed, because PlacementOf works from the blocks they cover.
  const std::optional<SetSkillInfo> lay = laid == order.end() ? std::nullopt : PlacementOf(*laid);
  for (const SkillInstancePtr& copy : copies) player_->RemoveSkill(copy);
  // Comes before CanPlace, which refuses a skill that is not in the bag.
  player_->AddSkill(stronger);
  if (!lay) return;
  const SetSkillInfo info{lay->pos, stronger, stronger->Shape().Rotate(lay->direction), lay->direction};
  if (!CanPlace(info)) return;
  player_->EquipSkill(info);
  // It is cast when the copy was.
  std::rotate(order.begin() + place, order.end() - 1, order.end());
}

std::vector<SkillInstancePtr> SkillBoardEditor::CastOrder() const {
  std::vector<SkillInstancePtr> skills = player_->EquippedSkills;
  std::erase_if(skills, [](const SkillInstancePtr& skill) { return skill->IsPassive(); });
  return skills;
}

SkillInstancePtr SkillBoardEditor::CompanionSkill() const {
  SkillInstancePtr dog =
      FindEquipped(*player_, [](const cfg::Skill& skill) { return skill.OriginSkill == "小狗跟随"; });
  if (!dog) return nullptr;
  std::string attack = "小狗出击！";
  if (dog->Star == 3 || dog->Star == 4) {
    // At star 3 or 4 the two numbered dogs pass their digit on, so 小狗跟随2 attacks as 小狗出击！2; any
    // other dog is its own attack there.
    if (dog->Key != "小狗跟随1" && dog->Key != "小狗跟随2") return dog;
    attack += dog->Key.back();
  }
  return std::make_shared<SkillInstance>(attack, dog->Star, player_);
}

void SkillBoardEditor::MoveUp(const SkillInstancePtr& skill) { Swap(skill, -1); }

void SkillBoardEditor::MoveDown(const SkillInstancePtr& skill) { Swap(skill, 1); }

std::array<SkillBoardEditor::ElementCount, 6> SkillBoardEditor::ElementCounts() const {
  std::array<ElementCount, 6> counts{{{"金"}, {"木"}, {"水"}, {"火"}, {"土"}, {"无"}}};
  for (ElementCount& element : counts) element.count = player_->Dantian.GetAllTypeBlockCount(element.word);
  return counts;
}

std::string SkillBoardEditor::SkillLimitText() const {
  return Format("技能上限{0}/{1}", player_->Skills.size(), GameRuntimeData::Instance().SkillBagSize);
}

std::string SkillBoardEditor::PredictedCostText() const {
  const BattleRole fighter(player_, true);
  int cost = 0;
  for (const SkillInstancePtr& skill : player_->EquippedSkills) {
    cost = SaturatingAdd(cost, fighter.GetMpCost(skill));
  }
  const std::optional<int> health = HealthCost(cost);
  return health ? Format("预期消耗生命:{0}", *health) : Format("预期消耗内力:{0}", cost);
}

std::optional<int> SkillBoardEditor::HealthCost(int mpCost) const {
  if (!player_->HasTrigger("生命支付内力")) return std::nullopt;
  const auto healthPerMp = static_cast<float>(player_->GetTriggerSumDouble("生命支付内力"));
  // Rounds down: at 0.5 health per point, a cost of 15 comes to 7.
  return FloorToInt(healthPerMp * static_cast<float>(mpCost));
}

bool SkillBoardEditor::IsInBag(const SkillInstancePtr& skill) const {
  return std::ranges::count(player_->Skills, skill) > 0;
}

bool SkillBoardEditor::HasEquippedOrigin(const SkillInstancePtr& skill) const {
  const std::string& origin = skill->Data().OriginSkill;
  return FindEquipped(*player_, [&](const cfg::Skill& other) { return other.OriginSkill == origin; }) != nullptr;
}

void SkillBoardEditor::Swap(const SkillInstancePtr& skill, int offset) {
  std::vector<SkillInstancePtr>& order = player_->EquippedSkills;
  const auto index = std::ranges::find(order, skill) - order.begin();
  const auto neighbour = index + offset;
  // A skill that is not in the list gets the list's size as its index and is left alone, like one
  // already at the end it would move past.
  if (index == std::ssize(order) || neighbour < 0 || neighbour >= std::ssize(order)) return;
  // The neighbour may be passive: in A, passive, B, moving B up gives A, B, passive, and CastOrder
  // yields A, B as before.
  std::swap(order[index], order[neighbour]);
  MapPlayerLogic::AnnounceChange(player_);
}

}  // namespace kalvor
