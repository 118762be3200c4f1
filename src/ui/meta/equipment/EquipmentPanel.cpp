/*
 * Runs the dialog for one hero's equipment: a strip of positions, a rank-up sheet and a smelting
 * sheet. onShow stores the hero and position and draws everything; a click in the strip goes
 * through SetCurPos and draws it again. The two halves of Refresh are also registered separately
 * for notices from their own tables, so one about smelting records does not redraw the rank-up
 * half.
 */
#include "ui/meta/equipment/EquipmentPanel.h"

#include "data/records/item/EquipmentInfo.h"
#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Grid.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/equipment/EquipRankUpSheet.h"
#include "ui/meta/equipment/EquipSmeltSheet.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {
namespace {

constexpr int kLeastSmeltRank = 5;

}  // namespace

ENGINE_COMPONENT(EquipmentPanel);

engine::Ref<EquipmentPanel> EquipmentPanel::self() {
    return UIManager::getPanel<EquipmentPanel>(PanelDef::Equipment);
}

void EquipmentPanel::show(const std::shared_ptr<HeroInstInfo>& hero, eEquipPos pos) {
    // onShow reads both arguments unchecked, so a missing hero or position is turned away here.
    if (hero && pos != eEquipPos::end) UIManager::showPanel(PanelDef::Equipment, {hero, pos});
}

void EquipmentPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("gridEquipPos", gridEquipPos_);
    fields("RankUp", rankUp_);
    fields("Smelting", smelting_);
    fields("btnEquipRankUp", btnEquipRankUp_);
}

void EquipmentPanel::OnWake() {
    gridMgrEquipPosItem_.init(gridEquipPos_);
    gridMgrEquipPosItem_.setCount(std::ssize(HeroInstInfo::kEquipPositions));
    kit::BindClick(btnEquipRankUp_, this, &EquipmentPanel::OnEquipRankUpClick);
    Tables::registClearTableNotify(EquipSmeltInstInfo::tableName(), {this, &EquipmentPanel::RefreshSmelting});
    Tables::registClearTableNotify(HeroInstInfo::tableName(), {this, &EquipmentPanel::RefreshRankUp});
}

void EquipmentPanel::onShow(const PanelArgs& args) {
    hii_ = args.Get<std::shared_ptr<HeroInstInfo>>(0);
    curPos_ = args.Get<eEquipPos>(1);
    row_.Follow(hii_, {this, &EquipmentPanel::Refresh});
    Refresh();
}

void EquipmentPanel::SetCurPos(eEquipPos pos) {
    if (pos == curPos_) return;
    curPos_ = pos;
    Refresh();
}

void EquipmentPanel::Refresh() {
    RefreshRankUp();
    RefreshSmelting();
}

void EquipmentPanel::RefreshRankUp() {
    // A table notice can arrive before a hero has been shown.
    if (!hii_) return;
    // The position's numeric value serves as its index in the strip, so the values must run from 0
    // to one less than the number of cells.
    for (const eEquipPos pos : HeroInstInfo::kEquipPositions)
        gridMgrEquipPosItem_.Item(static_cast<int>(pos)).Set(*hii_, pos, pos == curPos_);
    rankUp_->Set(*hii_, curPos_);
}

void EquipmentPanel::RefreshSmelting() {
    if (hii_) smelting_->Set(hii_->name(), curPos_, hii_->GetEquipRank(curPos_) >= kLeastSmeltRank);
}

void EquipmentPanel::OnEquipRankUpClick() {
    // A success asks for no redraw here; that is left to the callbacks set in OnWake and onShow.
    if (hii_ && !hii_->EquipRankUp(curPos_)) engine::Log::Info("EquipRankUp fail");
}

void EquipmentPanel::EquipPosItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    item_ = cell->GetComponent<IconItem>();
    // pos_ is read at the click, so the cell chooses the position it was last set to.
    kit::BindClick(cell->Find("sprFrame"), this, [this] { self()->SetCurPos(pos_); });
}

void EquipmentPanel::EquipPosItem::Set(const HeroInstInfo& hero, eEquipPos pos, bool chosen) {
    pos_ = pos;
    item_->Set(hero.GetEquipInfo(pos), hero.GetEquipCanRankUp(pos), chosen);
}

}  // namespace Tavrin
