#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "kit/input/PointerHandler.h"

namespace kit {
class ScrollView;
class Widget;
}  // namespace kit

namespace Tavrin {

class Card;
class GroupCard;
class HeroInstInfo;

// The formation screen's one floating card. It follows the pointer, and its drop changes the formation.
class DragCard : public engine::Component {
public:
    void SetDragCard(std::shared_ptr<HeroInstInfo> hero, engine::Vec3 position);
    void SetIsGroupCard(bool isGroupCard) { bIsGroupCard_ = isGroupCard; }
    void UpdatePos();
    void OnDrop();

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::SceneObject> goLine_;  // Left of it the card is a face, from there on a strip.
    engine::Ref<Card> card_;
    engine::Ref<GroupCard> groupCard_;
    engine::Ref<kit::Widget> collidergGroup_;
    std::shared_ptr<HeroInstInfo> hii_;
    bool bIsGroupCard_ = false;
};

// Tells, by its direction, a drag of a listed card from a scroll of its list.
class CardGesture : public engine::Behaviour, public kit::PointerHandler {
protected:
    virtual void OnPressCard(DragCard& floating) = 0;
    // `delta` is the move since the last drag, or since the press when the card is first lifted.
    virtual void Follow(DragCard& floating, engine::Vec2 delta);
    virtual void Drop(DragCard& floating);
    virtual bool MayDrag() const { return true; }
    virtual bool IsSideways(engine::Vec2 move) const = 0;

    // The move since the press.
    engine::Vec2 vecMove_{0, 0};

private:
    enum class eDragState { none, DragScrollView, DragCard };

    bool TakesDrags() const override { return true; }
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vec2 delta) override;

    engine::Ref<kit::ScrollView> scrollView_;
    eDragState dragState_ = eDragState::none;
};

// On a card of the collection, which may be dragged into the formation.
class CardDrag : public CardGesture {
    void OnPressCard(DragCard& floating) override;
    bool MayDrag() const override;
    bool IsSideways(engine::Vec2 move) const override;

    bool bInHeroGroup_ = false;
};

// On a card of the formation, which may be dragged out of it.
class GroupCardDrag : public CardGesture {
    void OnPressCard(DragCard& floating) override;
    void Follow(DragCard& floating, engine::Vec2 delta) override;
    void Drop(DragCard& floating) override;
    bool IsSideways(engine::Vec2 move) const override;
};

}  // namespace Tavrin
