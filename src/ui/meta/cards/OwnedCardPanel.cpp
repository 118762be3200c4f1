/*
 * Steps through a shared list of cards and keeps the one shown up to date. onShow and Step choose
 * an index, OwnedAt turns it into the player's record, and ShowHero follows that record and calls
 * the derived panel's Refresh. Closing follows null, so a Refresh must be ready to find hii_
 * empty.
 */
#include "ui/meta/cards/OwnedCardPanel.h"

#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/Stars.h"
#include "ui/meta/cards/CardRankUpPanel.h"
#include "ui/meta/equipment/TreasurePanel.h"
#include "ui/meta/equipment/TreasureSlot.h"

namespace Tavrin {

std::shared_ptr<HeroInstInfo> OwnedCardPanel::OwnedAt(const CardList& cards, int index) {
    // The checks run left to right, so at() is reached only with a list and a valid index. With 3
    // cards, indexes 0 to 2 pass, while -1 and 3 give null.
    if (!cards || index < 0 || index >= std::ssize(*cards) || !cards->at(index)) return nullptr;
    return HeroInstInfo::byName(cards->at(index)->name());
}

void OwnedCardPanel::Open(PanelDef panel, const CardList& cards, int index) {
    if (OwnedAt(cards, index)) UIManager::showPanel(panel, {cards, index});
}

void OwnedCardPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("labelName", labelName_);
    fields("sprNameBg", sprNameBg_);
    fields("stars", stars_);
    fields("goBtnScraft", goBtnScraft_);
    fields("goBtnRankUp", goBtnRankUp_);
    fields("go_rp_rankup", redPointRankUp_);
    fields("goBtnLeft", goBtnLeft_);
    fields("goBtnRight", goBtnRight_);
}

void OwnedCardPanel::OnWake() {
    kit::BindClick(goBtnScraft_, this, &OwnedCardPanel::OnScraftClick);
    kit::BindClick(goBtnRankUp_, this, &OwnedCardPanel::OnRankUpClick);
    kit::BindClick(goBtnLeft_, this, &OwnedCardPanel::OnLeftClick);
    kit::BindClick(goBtnRight_, this, &OwnedCardPanel::OnRightClick);
}

void OwnedCardPanel::onShow(const PanelArgs& args) {
    listHeroInfo_ = args.Get<CardList>(0);
    index_ = args.Get<int>(1);
    if (const auto card = OwnedAt(listHeroInfo_, index_)) return ShowHero(card);
    UIManager::hideTopPanel();
}

void OwnedCardPanel::ShowHero(const std::shared_ptr<HeroInstInfo>& card) {
    // The same record keeps its watch, but the screen is still redrawn.
    if (card != hii_) Follow(card);
    Refresh();
}

void OwnedCardPanel::Follow(const std::shared_ptr<HeroInstInfo>& card) {
    hii_ = card;
    // A null card, as onClose passes, ends the watch, so later changes to the row no longer call
    // Refresh.
    row_.Follow(hii_, {this, &OwnedCardPanel::Refresh});
}

// The list may have been refilled since the last step, and a deck's list may hold cards that are not owned.
void OwnedCardPanel::Step(int places) {
    const int count = listHeroInfo_ ? static_cast<int>(listHeroInfo_->size()) : 0;
    if (count == 0) return;
    // Adding count keeps the sum from going negative, since % keeps the sign. With 3 cards, left
    // from 0 gives (0 - 1 + 3) % 3 = 2, and right from 2 gives 6 % 3 = 0. It also brings an old
    // index back into range if the list has shrunk.
    index_ = (index_ + places + count) % count;
    // An entry that is not owned leaves the old card on screen, and the next click goes on from
    // the new index.
    if (const auto card = OwnedAt(listHeroInfo_, index_)) ShowHero(card);
}

void OwnedCardPanel::ShowSummary() {
    // Needs hii_ to be set; the derived Refresh checks that before calling.
    const auto info = hii_->heroInfo();
    labelName_->SetText(info->locNameDone());
    sprNameBg_->SetSpriteName(info->qualityBg_Name());
    stars_->SetCount(hii_->star());
    goBtnScraft_->Set(*hii_);
    redPointRankUp_->SetActive(hii_->HeroCanRankUp());
}

void OwnedCardPanel::OnRankUpClick() {
    CardRankUpPanel::Show(hii_);
}

void OwnedCardPanel::OnScraftClick() {
    TreasurePanel::show(hii_);
}

}  // namespace Tavrin
