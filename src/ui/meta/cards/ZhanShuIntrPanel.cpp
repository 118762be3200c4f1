/*
 * Fills in the picture and description of the tactic that the base class follows, each time the
 * base class calls Refresh.
 */
#include "ui/meta/cards/ZhanShuIntrPanel.h"

#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(ZhanShuIntrPanel);

void ZhanShuIntrPanel::Describe(engine::Fields& fields) {
    OwnedCardPanel::Describe(fields);
    fields("sprIcon", sprIcon_);
    fields("sprIconBg", sprIconBg_);
    fields("labelDesc", labelDesc_);
}

void ZhanShuIntrPanel::Refresh() {
    // Must come before ShowSummary, which needs a card.
    if (!hii_) return UIManager::closePanel(PanelDef::ZhanShuIntr);
    ShowSummary();
    const auto info = hii_->heroInfo();
    // An icon named "fire" would use the sprite "fire_big".
    sprIcon_->SetSpriteName(info->icon() + "_big");
    sprIconBg_->SetSpriteName(info->CardBgName_big());
    // Taken from the owned record, not the shared row, so the text can follow the card's rank.
    labelDesc_->SetText(hii_->ZSDesc());
}

}  // namespace Tavrin
