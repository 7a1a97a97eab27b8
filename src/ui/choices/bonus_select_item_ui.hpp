#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "rules/bonus/bonus_card.hpp"

namespace kalvor {

// The card on which a choice window shows one offer; its layout is BonusCard.qml. A click on the card itself tells
// more about the offer, and only its button chooses it.
class BonusSelectItemUI : public Component {
 public:
  // Without `onChoose` the card only informs, and has no button.
  void Bind(const BonusCard& card, std::function<void()> onChoose);
};

// Replaces the cards of a BonusCardList.qml. `onChoose` gets the index of the card chosen, and may be empty.
void ShowBonusCards(const SceneObject& list, const std::vector<BonusCard>& cards,
                    const std::function<void(std::size_t)>& onChoose);

}  // namespace kalvor
