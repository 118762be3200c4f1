/*
 * Draws one card of the collection and reports clicks on it. Set stores the card with its
 * callback, and Refresh then looks up the player's own copy by name to decide the stars, the red
 * point and the greying. Ownership isn't stored, so calling Refresh again is enough after it
 * changes.
 */
#include "ui/meta/cards/CardsItem.h"

#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/guide/GuidePoint.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {

ENGINE_COMPONENT(CardsItem);

void CardsItem::Describe(engine::Fields& fields) {
    face_.Describe(fields);
    fields.Optional("gp", gp);
    fields.Optional("go_rp_rankup", redPointRankUp_);
}

void CardsItem::OnWake() {
    kit::BindClick(face_.sprBg, this, &CardsItem::OnCardsItemClick);
}

void CardsItem::Set(std::shared_ptr<HeroInfo> card, DelOnCardsItemClick onClick) {
    hi_ = std::move(card);
    onCardsItemClickCallback_ = std::move(onClick);
    Refresh();
}

void CardsItem::Refresh() {
    Node().SetActive(hi_ != nullptr);
    if (!hi_) return;
    const auto owned = HeroInstInfo::byName(hi_->name());
    // A card that isn't owned is drawn with 0 stars.
    face_.Show(*hi_, owned ? owned->star() : 0);
    Fill::Show(redPointRankUp_, owned && owned->HeroCanRankUp());
    // This also runs for owned cards, with false, which brings back the colours of a reused cell
    // that was grey before.
    SetGray(!owned);
}

void CardsItem::SetGray(bool gray) {
    for (const auto& sprite : Node().GetComponentsInChildren<kit::Sprite>(true))
        UIGrayTool::setSprite(sprite, gray);
    for (const auto& label : Node().GetComponentsInChildren<kit::Label>(true))
        UIGrayTool::setLabel(label, gray);
}

void CardsItem::OnCardsItemClick() {
    // The click is bound once on waking, possibly before Set has supplied a card and a callback,
    // so an empty cell ignores it.
    if (hi_) onCardsItemClickCallback_(hi_);
}

}  // namespace Tavrin
