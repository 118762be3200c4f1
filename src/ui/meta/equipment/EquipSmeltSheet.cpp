/*
 * Shows the smelted bonuses of one hero's equipment position and runs the smelt, save and give-up
 * buttons. Set stores the hero name and position, and the display and the save and give-up
 * handlers look the record up from these through Record. A roll waits in the record as toBe values
 * until the player keeps or drops it. The handlers report through onChange and do not redraw the
 * sheet themselves.
 */
#include "ui/meta/equipment/EquipSmeltSheet.h"

#include "data/records/item/Items.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/smeltAttr.h"
#include "ui/meta/items/IconItem.h"

namespace Tavrin {

ENGINE_COMPONENT(EquipSmeltSheet);

void EquipSmeltSheet::Describe(engine::Fields& fields) {
    fields("goSmelt", goSmelt_);
    fields("labelNoSmelt", labelNoSmelt_);
    fields("listSmeltNeedItems", listSmeltNeedItems_);
    fields("smeltAttrCur1", smeltAttrCur1_);
    fields("smeltAttrCur2", smeltAttrCur2_);
    fields("smeltAttrNext1", smeltAttrNext1_);
    fields("smeltAttrNext2", smeltAttrNext2_);
    fields("goSaveOrGiveUp", goSaveOrGiveUp_);
    fields("goBtnEquipSmelt", goBtnEquipSmelt_);
    fields("goBtnEquipRankUpSave", goBtnEquipRankUpSave_);
    fields("goBtnEquipRankUpGiveUp", goBtnEquipRankUpGiveUp_);
}

void EquipSmeltSheet::OnWake() {
    kit::BindClick(goBtnEquipSmelt_, this, &EquipSmeltSheet::OnSmeltClick);
    kit::BindClick(goBtnEquipRankUpSave_, this, &EquipSmeltSheet::OnSmeltSaveClick);
    kit::BindClick(goBtnEquipRankUpGiveUp_, this, &EquipSmeltSheet::OnSmeltGiveUpClick);
}

void EquipSmeltSheet::Set(const std::string& heroName, eEquipPos pos, bool canSmelt) {
    heroName_ = heroName;
    pos_ = pos;
    goSmelt_->SetActive(canSmelt);
    labelNoSmelt_->SetActive(!canSmelt);
    if (!canSmelt) return;
    // The price comes from EquipSmeltInstInfo itself and does not depend on the hero or the
    // position.
    listSmeltNeedItems_[0]->Set(
        {EquipSmeltInstInfo::smeltNeedItem1, EquipSmeltInstInfo::smeltNeedItemCount1});
    listSmeltNeedItems_[1]->Set(
        {EquipSmeltInstInfo::smeltNeedItem2, EquipSmeltInstInfo::smeltNeedItemCount2});
    ShowBonuses();
}

// Looked up anew on each call, so a record made or replaced since the last Set is found. The
// callers test for null.
std::shared_ptr<EquipSmeltInstInfo> EquipSmeltSheet::Record() const {
    return EquipSmeltInstInfo::byName(heroName_, pos_);
}

void EquipSmeltSheet::ShowBonuses() {
    const auto record = Record();
    // Pending means that rolled values await a decision. The smelt button then gives way to save
    // and give up; with no record it is shown, so that a first roll can be made.
    const bool pending = record && record->IsNeedSure();
    Fill::Show(smeltAttrCur1_, record != nullptr);
    Fill::Show(smeltAttrCur2_, record != nullptr);
    goSaveOrGiveUp_->SetActive(pending);
    goBtnEquipSmelt_->SetActive(!pending);
    if (!record) return;
    smeltAttrCur1_->Set(record->smeltType1(), record->smeltValue1());
    smeltAttrCur2_->Set(record->smeltType2(), record->smeltValue2());
    if (!pending) return;
    smeltAttrNext1_->Set(record->smeltType1toBe(), record->smeltValue1toBe());
    smeltAttrNext2_->Set(record->smeltType2toBe(), record->smeltValue2toBe());
}

void EquipSmeltSheet::OnSmeltClick() {
    // A false return is reported as too few materials, and onChange does not run.
    if (EquipSmeltInstInfo::PayAndSmelt(heroName_, pos_)) return onChange();
    ClientMessage::show(LocalizationInfo::getText("UI.Material.NotEnough"));
}

void EquipSmeltSheet::OnSmeltSaveClick() {
    if (const auto record = Record()) record->SaveSmelt();
    onChange();
}

void EquipSmeltSheet::OnSmeltGiveUpClick() {
    if (const auto record = Record()) record->GiveUpSmelt();
    onChange();
}

}  // namespace Tavrin
