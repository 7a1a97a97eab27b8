/*
 * Runs the choice in two steps on one set of cards. Choosing a collection draws bonuses and
 * replaces the cards with theirs; choosing again executes the bonus at that index. The stage tells
 * what an index means and whether a press counts, and canClose_ opens the way out when there is
 * nothing more to take or something failed. Errors thrown while opening or applying are caught in
 * Choose.
 */
#include "rules/models/bonus_choice.hpp"

#include <algorithm>

#include "config/tables.hpp"
#include "data/map_player.hpp"
#include "engine/core/log.hpp"
#include "engine/core/numbers.hpp"
#include "rules/bonus/bonus_logic.hpp"
#include "rules/eligible_rows.hpp"

namespace kalvor {
namespace {

using Containers = std::vector<const cfg::BonusContainer*>;

struct OfferMode {
  bool grantsAtOnce = false;
  int count = 0;
};

// Leaves out the talents that the role has, and those that they exclude.
void DropExcludedTalents(Containers& eligible, const MapPlayer& role) {
  // Exclusion runs one way: what the role's talents list as mutex is dropped, while a candidate's
  // own list is not consulted. With talent A held and B in A's MutexTalents, the set is A and B.
  std::vector<std::string> excluded = role.TalentsKeys.Names();
  for (const std::string& key : role.TalentsKeys) {
    std::ranges::copy(ConfigTables::Tables().TbTalent.Get(key).MutexTalents, std::back_inserter(excluded));
  }
  std::erase_if(eligible, [&](const cfg::BonusContainer* container) {
    return std::ranges::count(excluded, container->Bonus.Argvs.at(0)) > 0;
  });
}

// Nothing for an unknown mode word. A mode may narrow the eligible containers.
std::optional<OfferMode> ParseMode(const std::string& bonusType, Containers& eligible, const MapPlayer& role) {
  const std::vector<std::string> parts = Split(bonusType, ':');
  const std::string& word = parts[0];
  if (word == "获取所有") return OfferMode{.grantsAtOnce = true, .count = CountOf(eligible)};
  // The bare word grants one; with ":2" behind it, two.
  if (word == "获取数量") return OfferMode{.grantsAtOnce = true, .count = parts.size() > 1 ? ParseInt(parts[1]) : 1};
  if (word == "单选") return OfferMode{.count = 1};
  if (word == "三选一") return OfferMode{.count = 3};
  if (word == "五选一") return OfferMode{.count = 5};
  if (word != "天赋去重三选一") return std::nullopt;
  DropExcludedTalents(eligible, role);
  return OfferMode{.count = role.HasTalent("深思熟虑") ? 5 : 3};
}

}  // namespace

BonusChoice::BonusChoice(std::vector<const cfg::BonusCollection*> collections, std::string title,
                         MapPlayerPtr recipient)
    : collections_(std::move(collections)), title_(std::move(title)), recipient_(std::move(recipient)) {
  for (const cfg::BonusCollection* collection : collections_) cards_.push_back(BonusCard::ForCollection(*collection));
}

Task<> BonusChoice::Choose(std::size_t index) {
  if (!CanChoose() || index >= cards_.size()) co_return;
  // Keeps this object alive across the await, even if the window lets go of it meanwhile; it must
  // therefore be owned by a shared_ptr.
  const auto self = shared_from_this();
  try {
    if (stage_ == Stage::Collections) {
      OpenCollection(*collections_[index]);
    } else {
      // Set before the await, so that a second press or a close is refused while the bonus runs.
      stage_ = Stage::Applying;
      co_await bonuses_[index]->Execute();
      stage_ = Stage::Done;
    }
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Exception, error.what());
    // Part of the bonus may have been granted, so it cannot be tried again.
    if (stage_ == Stage::Applying) stage_ = Stage::Granted;
    canClose_ = true;
  }
}

void BonusChoice::OpenCollection(const cfg::BonusCollection& collection) {
  BonusLogic::MarkBonusGot(collection.Key);
  Containers eligible = WhoseConditionsHold(collection.Container);
  const std::optional<OfferMode> mode = ParseMode(collection.BonusType, eligible, *recipient_);
  if (!mode) {
    canClose_ = true;
    return;
  }
  DrawBonuses(eligible, mode->count);
  stage_ = mode->grantsAtOnce ? Stage::Granted : Stage::Offered;
  // An offer without cards could never reach Done, so it must be closable.
  canClose_ = mode->grantsAtOnce || bonuses_.empty();
  if (!mode->grantsAtOnce) return;
  for (const BonusPtr& bonus : bonuses_) bonus->Execute().Forget();
}

void BonusChoice::DrawBonuses(const Containers& eligible, int count) {
  const auto entries = BonusLogic::DrawEntries(eligible, count);
  if (CountOf(entries) < count) LogUtils::LogError("Bonus数量不足");
  // Built aside, so that a faulty entry leaves the collections' cards standing.
  std::vector<BonusPtr> bonuses;
  std::vector<BonusCard> cards;
  for (const cfg::BonusSelectItem* entry : entries) {
    // An entry that yields no bonus is skipped in both lists, since Choose uses a card's index to
    // find its bonus.
    if (BonusPtr bonus = BonusLogic::ToBonusIns(*entry, recipient_)) {
      cards.push_back(bonus->Describe());
      bonuses.push_back(std::move(bonus));
    }
  }
  bonuses_ = std::move(bonuses);
  cards_ = std::move(cards);
}

}  // namespace kalvor
