/*
 * Shows a card's story text on a background chosen by the card's quality, taking the card from the
 * panel's first argument.
 */
#include "ui/meta/cards/CardIntrPanel.h"

#include "data/records/unit/HeroInfo.h"
#include "data/records/unit/QualityInfo.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(CardIntrPanel);

void CardIntrPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("sprCardBG", sprCardBG_);
    fields("labelLiftStory", labelLiftStory_);
}

void CardIntrPanel::onShow(const PanelArgs& args) {
    info_ = args.Get<std::shared_ptr<HeroInfo>>(0);
    Refresh();
}

void CardIntrPanel::Refresh() {
    // Without a card there is nothing to draw, and both lines below read info_, so the top panel
    // is hidden instead.
    if (!info_) return UIManager::hideTopPanel();
    sprCardBG_->SetSpriteName(QualityInfo::GetBgSpriteName(info_->quality()));
    labelLiftStory_->SetText(info_->getStrVal("locDesc1"));
}

}  // namespace Tavrin
