/*
 * Draws the machine's model, attributes and type icons for the record that the base class follows.
 * The work is all in Refresh, which the base class calls on a new card, on focus and when the save
 * row changes.
 */
#include "ui/meta/cards/QixieAttrPanel.h"

#include "data/records/attr/AttrInst.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/cards/CardCells.h"
#include "ui/meta/cards/TypeIcons.h"
#include "ui/meta/items/Icon.h"

namespace Tavrin {
namespace {

// A machine looks the same at every rank.
constexpr int kModelStars = 5;

}  // namespace

ENGINE_COMPONENT(QixieAttrPanel);

void QixieAttrPanel::Describe(engine::Fields& fields) {
    OwnedCardPanel::Describe(fields);
    fields("ArrAttr", arrAttr_);
    fields("tsQiXie", tsQiXie_);
    fields("sprBG_r", sprBG_r_);
    fields("typeIcons", typeIcons_);
}

void QixieAttrPanel::Refresh() {
    // hii_ is empty once the panel has closed, and ShowSummary reads it without a check, so this
    // test must come first.
    if (!hii_) return UIManager::closePanel(PanelDef::QixieAttr);
    ShowSummary();
    const auto info = hii_->heroInfo();
    sprBG_r_->SetSpriteName(info->qualityBg_r());
    info->CreateMesh(tsQiXie_, kModelStars, kModelDepth);

    const auto attributes = hii_->heroAttrInst();
    // The index serves as the attribute type, so the cells must be bound in the order of
    // EAttrType.
    for (int i = 0; i < std::ssize(arrAttr_); ++i) {
        const auto type = static_cast<EAttrType>(i);
        arrAttr_[i]->Set(AttrName(type), AttrIcon(type), attributes ? attributes->GetAttrString(type) : "");
    }
    const auto types = HeroAttrInfo::byName()[hii_->name()];
    // One row gives both the attack type and the armour type.
    typeIcons_->Set(types, types);
}

}  // namespace Tavrin
