#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/units/CombatHeroInfo.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class HeroGridItem;

// Lays the lineup out as cards: six slots, the next card's place, and out of sight the deck and the cards on
// the field. The lineup's records decide where a card is; this only moves it there.
class BattleHand : public engine::Behaviour {
public:
    // Null for an empty slot.
    using Slots = std::array<HeroGridItem*, CombatHeroInfo::showCount>;

    BattleHand();
    ~BattleHand() override;

    const Slots& HeroGridList() const { return heroGridList_; }
    // Null unless that card is in a slot.
    HeroGridItem* FindInSlots(const std::string& heroName) const;

    // Makes a card for each record of the lineup.
    void resetData();
    void clearData();
    void onStateChanged(const CombatHeroInfo& hero, CombatHeroInfo::State oldState);
    // Closes the gaps, once there are too few cards to fill the slots.
    void ReorderHeroGrid();
    void UpdateCards();

    void Describe(engine::Fields& fields) override;

private:
    using Object = engine::Ref<engine::SceneObject>;

    void AddCard(const std::shared_ptr<CombatHeroInfo>& hero);
    void SetHeroGrid2Combat(HeroGridItem& card);
    void SetHeroGrid2Show(HeroGridItem& card, CombatHeroInfo::State oldState);
    // Its slot or the next card's place; null when it is in neither.
    Object PlaceOf(const HeroGridItem& card) const;
    engine::Routine StartBindHeroGrid2Transform(HeroGridItem* card, CombatHeroInfo::State oldState);
    engine::Routine Fly(HeroGridItem* card, engine::Vec3 from, engine::Vec3 to);
    void BindHeroGrid2Transform(HeroGridItem& card, engine::SceneObject* target);

    std::array<Object, CombatHeroInfo::showCount> heroGridTransformList_;
    Object nextHeroTransform_;
    Object heroItemsRoot_;
    std::map<std::string, std::unique_ptr<HeroGridItem>> heroGridDict_;
    Slots heroGridList_{};
};

}  // namespace Tavrin
