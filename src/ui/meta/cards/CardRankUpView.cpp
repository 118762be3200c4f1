/*
 * Shows what a card's next star costs and passes the button's click on to the card. Set stores the
 * card and calls Refresh, which looks up the next star's row and either switches to the maximum
 * display or fills the material icons. The view doesn't watch the card or the stock, so its owner
 * must call Refresh when they change.
 */
#include "ui/meta/cards/CardRankUpView.h"

#include <algorithm>

#include "core/DebugManager.h"
#include "data/records/item/Items.h"
#include "data/records/unit/HeroInfo.h"
#include "data/records/unit/HeroRankUpInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfoBase.h"
#include "ui/framework/animation/FrameAnimations.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {
namespace {

// Null means that there is no further star to buy. With a limit of 5, a card at star 4 gets the
// row for star 5, and one at star 5 gets null.
std::shared_ptr<HeroRankUpInfo> NextStarOf(const HeroInstInfo& card) {
    const auto info = card.heroInfo();
    if (!info || card.star() >= ConfigInstInfo::HeroMaxStar()) return nullptr;
    return HeroRankUpInfo::GetHeroRankUpInfo(info->subType(), info->quality(), card.star() + 1);
}

void Highlight(SeqAnimation* animation, bool on) {
    // Both highlights are optional fields, so a layout without them passes null here.
    if (animation) on ? animation->PlayAnimation() : animation->StopAnimation();
}

}  // namespace

ENGINE_COMPONENT(CardRankUpView);

void CardRankUpView::Describe(engine::Fields& fields) {
    fields("NeedItems", needItems_);
    fields("goBtnRankUp", goBtnRankUp_);
    fields("goMax", goMax_);
    fields("goNoMax", goNoMax_);
    fields.Optional("saCanRankUp", saCanRankUp_);
    fields.Optional("saCanRankUp2", saCanRankUp2_);
}

void CardRankUpView::OnWake() {
    kit::BindClick(goBtnRankUp_, this, &CardRankUpView::OnRankUpClick);
}

void CardRankUpView::Set(std::shared_ptr<HeroInstInfo> card) {
    hii_ = std::move(card);
    Refresh();
}

void CardRankUpView::Refresh() {
    // While the view is inactive the card is only kept, so a Refresh is needed once the view is
    // active again.
    if (!hii_ || !Node().ActiveSelf()) return;
    const auto nextStar = NextStarOf(*hii_);
    goMax_->SetActive(!nextStar);
    goNoMax_->SetActive(nextStar != nullptr);
    if (!nextStar) return;

    const std::vector<items>& materials = nextStar->listItems();
    // The layout fixes the number of slots and the table the number of materials; the smaller one
    // keeps the index inside both lists.
    for (size_t i = 0; i < std::min(needItems_.size(), materials.size()); ++i)
        needItems_[i]->Set(materials[i]);
    // Only the first material decides the highlight: 20 held of 30 needed leaves it off, whatever
    // the others are. The list must not be empty, as front() needs an element.
    const bool hasFirst =
        ItemInstInfoBase::GetItemCount(materials.front().itemName) >= materials.front().count;
    Highlight(saCanRankUp_, hasFirst);
    Highlight(saCanRankUp2_, hasFirst);
}

void CardRankUpView::OnRankUpClick() {
    DebugManager::Log("OnRankUpClick");
    if (hii_) hii_->HeroRankUp();
}

}  // namespace Tavrin
