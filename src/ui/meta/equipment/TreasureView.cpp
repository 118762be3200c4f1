/*
 * Lists the owned treasures that fit a card, shows the chosen one and gives it to the card or
 * takes it back. Set stores the card and calls Refresh(true), which rebuilds the list and chooses
 * its first entry; Refresh(false) redraws with list and choice kept. The scroll cells get the view
 * through initEx, read listTreasures_ by index and write curTii_ when clicked, so the view and its
 * cells share that state.
 */
#include "ui/meta/equipment/TreasureView.h"

#include "base/Text.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/meta/cards/CardAttrPanel.h"

namespace Tavrin {
namespace {

constexpr char kNobody[] = " ";
// The frame behind a cell's picture is laid out in a model's units.
constexpr float kFrameScale = 25;

}  // namespace

ENGINE_COMPONENT(TreasureView);

void TreasureView::Describe(engine::Fields& fields) {
    fields("goTreasures", goTreasures_);
    fields("goNoTreasure", goNoTreasure_);
    fields("TreasuresScrollViewMgr", treasuresScrollViewMgr_);
    fields("sprIcon", sprIcon_);
    fields("labelName", labelName_);
    fields("labelAttr", labelAttr_);
    fields("labelDesc", labelDesc_);
    fields("labelBelong", labelBelong_);
    fields("goBtnEquip", goBtnEquip_);
    fields("labelEquip", labelEquip_);
}

void TreasureView::OnWake() {
    kit::BindClick(goBtnEquip_, this, &TreasureView::OnEquipClick);
}

void TreasureView::Set(std::shared_ptr<HeroInstInfo> card) {
    hii_ = std::move(card);
    Refresh(true);
}

void TreasureView::Refresh(bool reposition) {
    if (!hii_ || !Node().ActiveSelf()) return;
    if (reposition) ListFittingTreasures();
    goTreasures_->SetActive(curTii_ != nullptr);
    goNoTreasure_->SetActive(!curTii_);
    if (!curTii_) return;
    // The view travels as argument 0, wrapped in the same Ref type that initEx asks for.
    treasuresScrollViewMgr_->setItemRealCountEx<TreasureItem>(std::ssize(listTreasures_), reposition,
                                                              {engine::Ref<TreasureView>(this)});
    ShowChosen();
}

void TreasureView::ListFittingTreasures() {
    const auto card = hii_->heroInfo();
    listTreasures_ = TreasureInstInfo::datas().Where([&](const TreasureInstInfo& owned) {
        const auto treasure = owned.treasureInfo();
        // Entries without treasure data are dropped here, which lets ShowChosen and the cells use
        // treasureInfo() without a test. A card without hero data gets an empty list.
        return card && treasure && treasure->CanEquip(card->name(), card->job(), card->subType());
    });
    curTii_ = listTreasures_.empty() ? nullptr : listTreasures_.front();
}

void TreasureView::ShowChosen() {
    const auto treasure = curTii_->treasureInfo();
    sprIcon_->SetSpriteName(treasure->icon());
    labelName_->SetText(treasure->locNameDone());
    labelAttr_->SetText(treasure->locDescFunc());
    labelDesc_->SetText(treasure->locDescDone());
    labelBelong_->SetText(
        curTii_->IsEquiped() ? LocalizationInfo::getText("UI.equipto") + curTii_->belongDone() : "");
    labelEquip_->SetKey(CardCarriesChosen() ? "UI.unequip" : "UI.equip");
}

bool TreasureView::CardCarriesChosen() const {
    // A freed treasure belongs to a single space; trimming makes that empty, so it does not match
    // a card's name.
    return base::Trim(curTii_->belong()) == hii_->name();
}

void TreasureView::OnEquipClick() {
    if (!curTii_ || !hii_) return;
    // Acts as a toggle. A treasure carried by another hero is assigned straight to this card, with
    // no step here that frees it first.
    curTii_->SetBelong(CardCarriesChosen() ? kNobody : hii_->name());
    // The hero's screen also shows the treasure, and what it does to the attributes.
    if (const auto screen = Node().GetComponentInParent<CardAttrPanel>()) return screen->Refresh();
    // Keeps the choice, so the button turns from equip to unequip on the same treasure.
    Refresh(false);
}

void TreasureView::TreasureItem::init(engine::SceneObject* cell) {
    ExItem::init(cell);
    sprIcon_ = findComponent<kit::Sprite>("sprIcon");
    labelName_ = findComponent<kit::Label>("LabelName");
    labelBelone_ = findComponent<kit::Label>("LabelBelone");
    goChoose_ = cell->Find("sprChoose");
    goTreasureBG_ = cell->Find("Frame");
    kit::BindClick(sprIcon_, this, &TreasureItem::OnTreasureItemClick);
}

void TreasureView::TreasureItem::initEx(const PanelArgs& args) {
    view_ = args.Get<engine::Ref<TreasureView>>(0);
}

void TreasureView::TreasureItem::onReposition() {
    const std::vector<Treasure>& listed = view_->listTreasures_;
    // A cell may stand past the end of the list: with three treasures, index 3 gives null and the
    // cell hides.
    tii_ = posIndex() >= 0 && posIndex() < std::ssize(listed) ? listed[posIndex()] : nullptr;
    show(tii_ != nullptr);
    if (!tii_) return;
    sprIcon_->SetSpriteName(tii_->treasureInfo()->icon());
    labelName_->SetText(tii_->treasureInfo()->locNameDone());
    labelBelone_->SetText(tii_->belongDone());
    goChoose_->SetActive(tii_ == view_->curTii_);
    if (goTreasureBG_) goTreasureBG_->SetLocalScale(engine::Vec3(kFrameScale));
}

void TreasureView::TreasureItem::OnTreasureItemClick() {
    // The choice is stored before the refresh, which reads it for the details and the button text.
    view_->curTii_ = tii_;
    view_->Refresh(false);
}

}  // namespace Tavrin
