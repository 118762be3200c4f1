/*
 * Moves hero cards between the hand's slots, the place of the next card and a root for cards out
 * of sight. heroGridDict_ owns the cards by hero name; heroGridList_ only points to those in
 * slots, with null for a free one, and shares its indices with heroGridTransformList_. A state
 * change updates the slots at once and leaves most movement to routines, which ask PlaceOf where
 * the card belongs.
 */
#include "ui/battle/hand/BattleHand.h"

#include <algorithm>

#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "core/GameManager.h"
#include "core/util/CTools.h"
#include "engine/resources/Fields.h"
#include "kit/tween/PropertyTweens.h"
#include "ui/battle/field/FieldView.h"
#include "ui/battle/hand/HeroGridItem.h"

namespace Tavrin {
namespace {

using State = CombatHeroInfo::State;

constexpr float kMoveSeconds = 0.5f;

void PopIn(HeroGridItem& card) {
    card.root->GetComponent<kit::TweenScale>()->Restart();
}

// Where on the interface a card's unit fell with its lane; nothing after an ordinary death.
std::optional<engine::Vec3> LostLanePoint(const CombatHeroInfo& hero) {
    const AvatarBase* unit = AvatarManager::GetInstance().GetAvatarByName(hero.heroName());
    if (!unit || GameManager::LevelSys().isWayEnabled(unit->wayId())) return std::nullopt;
    return FieldView::WorldToUI(unit->position());
}

}  // namespace

ENGINE_COMPONENT(BattleHand);

BattleHand::BattleHand() = default;
BattleHand::~BattleHand() = default;

void BattleHand::Describe(engine::Fields& fields) {
    fields("heroGridTransformList", heroGridTransformList_);
    fields("nextHeroTransform", nextHeroTransform_);
    fields("heroItemsRoot", heroItemsRoot_);
}

HeroGridItem* BattleHand::FindInSlots(const std::string& heroName) const {
    const auto found = std::ranges::find_if(heroGridList_, [&](const HeroGridItem* card) {
        return card && card->Hero() && card->Hero()->heroName() == heroName;
    });
    return found == heroGridList_.end() ? nullptr : *found;
}

void BattleHand::UpdateCards() {
    for (HeroGridItem* card : heroGridList_) {
        if (card) card->updateUI();
    }
}

void BattleHand::clearData() {
    // Routines and slots hold plain pointers to the cards, so both are let go before the map that
    // owns the cards is emptied.
    StopAllRoutines();
    HeroGridItem::ResetClickedItem();
    heroGridList_ = {};
    for (const auto& [name, card] : std::exchange(heroGridDict_, {})) engine::DestroyImmediate(card->root);
}

void BattleHand::resetData() {
    clearData();
    for (const auto& hero : CombatHeroInfo::datas().All()) AddCard(hero);
}

void BattleHand::AddCard(const std::shared_ptr<CombatHeroInfo>& hero) {
    if (!hero->info() || heroGridDict_.contains(hero->heroName())) return;
    const Object cell = CTools::loadPrefab("Prefab/UI/HeroItem", heroItemsRoot_);
    // The cell is checked before the map gets an entry, so a failed load leaves no card without a
    // root.
    if (!cell) return;
    HeroGridItem& card = *(heroGridDict_[hero->heroName()] = std::make_unique<HeroGridItem>());
    cell->SetName(hero->heroName());
    card.init(cell);
    card.set(hero);
    card.show(false);
    // A new card has no earlier state, so invalid stands in for it. This brings the card to the
    // place that its hero's present state calls for, popping in if it goes through the routine.
    onStateChanged(*hero, State::invalid);
}

void BattleHand::onStateChanged(const CombatHeroInfo& hero, State oldState) {
    const auto found = heroGridDict_.find(hero.heroName());
    if (found == heroGridDict_.end() || GameManager::LevelSys().bIsEnding) return;
    HeroGridItem& card = *found->second;
    card.SetNext(hero.state() == State::nextShow);
    switch (hero.state()) {
        case State::combat: SetHeroGrid2Combat(card); break;
        case State::show: SetHeroGrid2Show(card, oldState); break;
        case State::nextShow:
        case State::hide: StartRoutine(StartBindHeroGrid2Transform(&card, oldState)); break;
        case State::invalid: break;
    }
}

void BattleHand::SetHeroGrid2Combat(HeroGridItem& card) {
    const auto slot = std::ranges::find(heroGridList_, &card);
    // A card that holds no slot has nothing to give up.
    if (slot == heroGridList_.end()) return;
    *slot = nullptr;
    card.show(false);
}

void BattleHand::SetHeroGrid2Show(HeroGridItem& card, State oldState) {
    const auto slot = std::ranges::find(heroGridList_, nullptr);
    if (slot == heroGridList_.end()) return;
    *slot = &card;
    card.updateUI();
    // The slot is filled before the routine starts, because PlaceOf finds the place of a shown
    // card by its slot.
    StartRoutine(StartBindHeroGrid2Transform(&card, oldState));
}

BattleHand::Object BattleHand::PlaceOf(const HeroGridItem& card) const {
    const auto slot = std::ranges::find(heroGridList_, &card);
    // A slot wins over the state: the card in slot 2 gets the place with index 2. A card with no
    // slot has a place only as the next card; null means that it stays out of sight.
    if (slot != heroGridList_.end()) return heroGridTransformList_[slot - heroGridList_.begin()];
    return card.Hero()->state() == State::nextShow ? nextHeroTransform_ : nullptr;
}

// The place is looked up again after each wait: meanwhile the card may be played, or the hand close up.
engine::Routine BattleHand::StartBindHeroGrid2Transform(HeroGridItem* card, State oldState) {
    if (oldState == State::nextShow && PlaceOf(*card)) {
        // The target is fixed when the flight starts. If the slots shift meanwhile, the binding at
        // the end still puts the card in its new place.
        co_await Fly(card, nextHeroTransform_->Position(), PlaceOf(*card)->Position());
    } else if (oldState == State::combat) {
        card->show(true);
        // A card whose unit fell with its lane appears at that point, rests there for kMoveSeconds
        // and then flies home. After an ordinary death it goes straight to the binding below.
        if (const std::optional<engine::Vec3> start = LostLanePoint(*card->Hero())) {
            card->root->SetPosition(*start);
            PopIn(*card);
            co_await engine::Seconds(kMoveSeconds);
            const Object place = PlaceOf(*card);
            // A card without a place by now flies to the place of the next card, and the binding
            // then hides it.
            co_await Fly(card, *start, (place ? place : nextHeroTransform_)->Position());
        }
    } else if (oldState == State::invalid) {
        PopIn(*card);
    }
    BindHeroGrid2Transform(*card, PlaceOf(*card));
}

engine::Routine BattleHand::Fly(HeroGridItem* card, engine::Vec3 from, engine::Vec3 to) {
    card->root->SetLocalScale(engine::kOne);
    const auto flight = card->root->GetComponent<kit::TweenPosition>();
    flight->worldSpace = true;
    flight->from = from;
    flight->to = to;
    flight->Restart();
    co_await engine::Seconds(kMoveSeconds);
}

void BattleHand::BindHeroGrid2Transform(HeroGridItem& card, engine::SceneObject* target) {
    // The flight is switched off first, since one still running would go on moving the card after
    // it is placed.
    card.root->GetComponent<kit::TweenPosition>()->SetEnabled(false);
    card.root->SetParent(target ? target : heroItemsRoot_.Get(), engine::Keep::Local);
    card.root->SetLocalPosition(engine::kZero);
    // A card being dragged stays hidden in its place, as does one without a target.
    card.show(target && !card.Draging());
    if (target) target->SetActive(true);
}

void BattleHand::ReorderHeroGrid() {
    // Only a hand with fewer shown heroes than showCount is closed up.
    if (std::ssize(CombatHeroInfo::GetShow()) >= CombatHeroInfo::showCount) return;
    // Cards keep their order and the free slots go last: A, null, C, D becomes A, C, D, null. C
    // and D then have new indices, so each card is bound again.
    std::ranges::stable_partition(heroGridList_, [](const HeroGridItem* card) { return card != nullptr; });
    for (HeroGridItem* card : heroGridList_) {
        if (card) BindHeroGrid2Transform(*card, PlaceOf(*card));
    }
}

}  // namespace Tavrin
