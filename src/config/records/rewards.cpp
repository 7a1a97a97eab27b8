#include "config/records/rewards.hpp"

#include <algorithm>

#include "config/levels.hpp"
#include "engine/core/text.hpp"

namespace kalvor::cfg {
namespace {

// Where a reward or an offer says how much it makes.
struct CountArgument {
  std::string_view kind;
  std::size_t index;
  Bounds bounds;
};

void RequireWithin(const CountArgument& count, const TextList& arguments) {
  if (count.index < arguments.size())
    RequireWithin(count.bounds, arguments[count.index], Format("argvs[{0}]", count.index));
}

constexpr CountArgument kRewardCounts[] = {
    {"扩展丹田", 0, kRepeats},        {"获得技能", 2, kAffixes},
    {"获得技能_类型", 3, kAffixes},   {"获得技能_类型_无视技能池", 3, kAffixes},
    {"获得技能_稀有度", 2, kAffixes}, {"获得技能_稀有度_无视技能池", 2, kAffixes},
    {"获得队友", 1, kLevels},  // the team mate's level
};

// By the first argument of skill goods.
constexpr CountArgument kSkillGoodsCounts[] = {{"类型", 4, kAffixes}, {"稀有度", 3, kAffixes}};

}  // namespace

void BonusSelectItem::CheckNumbers() const {
  // A command, by its name and then its arguments.
  if (Type == "执行指令" && !Argvs.empty())
    return RequireCountsWithin(Argvs.front(), {Argvs.begin() + 1, Argvs.end()}, 1);
  const auto* count = std::ranges::find(kRewardCounts, Type, &CountArgument::kind);
  if (count != std::end(kRewardCounts)) RequireWithin(*count, Argvs);
}

void Goods::CheckNumbers() const {
  if (GoodsType != "skill" || Argvs.empty()) return;
  const auto* count = std::ranges::find(kSkillGoodsCounts, Argvs.front(), &CountArgument::kind);
  if (count != std::end(kSkillGoodsCounts)) RequireWithin(*count, Argvs);
}

}  // namespace kalvor::cfg
