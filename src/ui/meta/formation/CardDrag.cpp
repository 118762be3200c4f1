/*
 * Settles whether a press and move on a card scrolls its list or lifts the floating card. A press
 * loads the pressed card's hero into the floating card, the moves then add up until they leave a
 * dead zone, and their direction decides the gesture until the release. The release drops a lifted
 * card, and the place and origin of that drop decide whether the formation gains the hero, loses
 * it or stays as it is.
 */
#include "ui/meta/formation/CardDrag.h"

#include <cmath>

#include "base/Text.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "kit/input/Pointer.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Widget.h"
#include "player/records/HeroInstInfo.h"
#include "ui/meta/formation/FormationPanel.h"
#include "ui/meta/formation/GroupCard.h"
#include "ui/meta/items/Card.h"

namespace Tavrin {

namespace {

// Compared squared with the summed move. (6, 8) gives 36 + 64 = 100, which is not above 100, so
// the gesture stays open; (6, 9) gives 117 and settles it.
constexpr float kDeadZone = 10;

engine::Ref<DragCard> Floating() {
    const auto screen = FormationPanel::self();
    return screen ? screen->dragCard() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(DragCard);
ENGINE_COMPONENT(CardDrag);
ENGINE_COMPONENT(GroupCardDrag);

void DragCard::Describe(engine::Fields& fields) {
    fields("goLine", goLine_);
    fields("card", card_);
    fields("groupCard", groupCard_);
    fields("collidergGroup", collidergGroup_);
}

void DragCard::SetDragCard(std::shared_ptr<HeroInstInfo> hero, engine::Vec3 position) {
    hii_ = std::move(hero);
    card_->set(hii_);
    groupCard_->set(hii_);
    Node().SetPosition(position);
}

void DragCard::UpdatePos() {
    Node().SetPosition(kit::Pointer::Get().WorldPosition(Node()));
    const bool face = Node().LocalPosition().x < goLine_->LocalPosition().x;
    card_->Node().SetActive(face);
    groupCard_->Node().SetActive(!face);
}

// A card of the collection counts only when dropped on the group, a card of the formation only
// when dropped outside it. The other two cases just hide the floating card.
void DragCard::OnDrop() {
    Node().SetActive(false);
    const bool onGroup = collidergGroup_->WorldRect().Contains(engine::Vec2(Node().Position()));
    if (onGroup && !bIsGroupCard_) FormationPanel::self()->AddToCardGroup(hii_);
    if (!onGroup && bIsGroupCard_) FormationPanel::self()->RemoveFromCardGroup(hii_);
}

void CardGesture::OnPress(bool pressed) {
    if (pressed) scrollView_ = Node().GetComponentInParent<kit::ScrollView>();
    if (scrollView_) scrollView_->Press(pressed);
    engine::Log::Info(base::Format("OnPress: {0}", pressed));
    if (const auto floating = Floating()) {
        if (pressed) OnPressCard(*floating);
        if (!pressed && dragState_ == eDragState::DragCard) Drop(*floating);
    }
    // Cleared only after the drop, because GroupCardDrag::Drop still logs the summed move.
    vecMove_ = {0, 0};
    dragState_ = eDragState::none;
}

void CardGesture::OnDrag(engine::Vec2 delta) {
    const auto floating = Floating();
    // A gesture that became a scroll stays one until the release, and a card that may not be
    // dragged scrolls from its first move.
    if (!floating || !MayDrag() || dragState_ == eDragState::DragScrollView) {
        if (scrollView_) scrollView_->Drag();
        return;
    }
    if (dragState_ == eDragState::DragCard) return Follow(*floating, delta);
    vecMove_ += delta;
    if (vecMove_.x * vecMove_.x + vecMove_.y * vecMove_.y <= kDeadZone * kDeadZone) return;
    dragState_ = IsSideways(vecMove_) ? eDragState::DragCard : eDragState::DragScrollView;
    if (dragState_ != eDragState::DragCard) return;
    // The card jumps under the pointer at once.
    floating->Node().SetActive(true);
    Follow(*floating, vecMove_);
}

void CardGesture::Follow(DragCard& floating, engine::Vec2) {
    floating.UpdatePos();
}

void CardGesture::Drop(DragCard& floating) {
    floating.OnDrop();
}

void CardDrag::OnPressCard(DragCard& floating) {
    const auto hero = Node().GetComponent<Card>()->GetHeroInstInfo();
    floating.SetDragCard(hero, Node().Position());
    floating.SetIsGroupCard(false);
    // Looked up once per press, so MayDrag gives the same answer on this point for the whole
    // gesture.
    bInHeroGroup_ = hero && FormationPanel::self()->cardIsInGroup(hero->name());
}

bool CardDrag::MayDrag() const {
    return FormationPanel::self()->bInHeroGroup() && !bInHeroGroup_;
}

bool CardDrag::IsSideways(engine::Vec2 move) const {
    // Leans towards a drag: (2, 5) gives 6 > 5 and lifts the card, (1, 5) gives 3 and scrolls.
    return 3 * std::abs(move.x) > std::abs(move.y);
}

void GroupCardDrag::OnPressCard(DragCard& floating) {
    engine::Log::Info("OnPressCard");
    floating.SetDragCard(Node().GetComponent<GroupCard>()->GetHeroInstInfo(), Node().Position());
    floating.SetIsGroupCard(true);
}

void GroupCardDrag::Follow(DragCard& floating, engine::Vec2 delta) {
    engine::Log::Info("OnDragCard" + engine::ToText(delta));
    floating.UpdatePos();
}

void GroupCardDrag::Drop(DragCard& floating) {
    engine::Log::Info("onDropCard" + engine::ToText(vecMove_));
    floating.OnDrop();
}

// Stricter than for the collection: (2, 5) scrolls here, and so does a tie such as (5, 5).
bool GroupCardDrag::IsSideways(engine::Vec2 move) const {
    return std::abs(move.x) > std::abs(move.y);
}

}  // namespace Tavrin
