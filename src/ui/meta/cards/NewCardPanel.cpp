/*
 * Presents one gained card and runs a callback once the player leaves by a click on the
 * background. OnWake builds the card cell that each onShow refills. The callback sits in a static
 * slot, not in the panel, so it can be set before the panel is shown.
 */
#include "ui/meta/cards/NewCardPanel.h"

#include <utility>

#include "base/FirstUse.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/Fill.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/ShareCard.h"
#include "ui/meta/cards/CardScreens.h"
#include "ui/meta/shop/ShopGridItem.h"

namespace Tavrin {
namespace {

engine::Color ShineOf(eQuality quality) {
    switch (quality) {
        case eQuality::green: return engine::Color::FromBytes(177, 254, 100);
        case eQuality::blue: return engine::Color::FromBytes(67, 209, 248);
        case eQuality::purple: return engine::Color::FromBytes(182, 119, 250);
        case eQuality::gold: return engine::Color::FromBytes(241, 228, 105);
        // A quality without a colour of its own gets a white shine.
        default: return engine::kWhite;
    }
}

}  // namespace

ENGINE_COMPONENT(NewCardPanel);

engine::Ref<NewCardPanel> NewCardPanel::Inst() {
    const auto panel = UIManager::getPanel<NewCardPanel>(PanelDef::NewCard);
    return panel && panel->IsShow() ? panel : nullptr;
}

Callback<>& NewCardPanel::onExit() {
    return base::FirstUse<Callback<>, NewCardPanel>();
}

void NewCardPanel::show(const std::shared_ptr<HeroInstInfo>& card) {
    if (card) UIManager::showPanel(PanelDef::NewCard, {card});
}

void NewCardPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("bgCollider", bgCollider_);
    fields("goHero", goHero_);
    fields("labelNewDesc", labelNewDesc_);
    fields("labelShareDesc", labelShareDesc_);
    fields("shineTexture", shineTexture_);
}

void NewCardPanel::OnWake() {
    cardItem_ = std::make_shared<ShopGridItem>();
    // The cell is built once on goHero_ and reused for every card shown later.
    cardItem_->init(goHero_);
    kit::BindClick(bgCollider_, this, &NewCardPanel::Exit);
}

void NewCardPanel::onShow(const PanelArgs& args) {
    const auto owned = args.Get<std::shared_ptr<HeroInstInfo>>(0);
    const auto card = owned ? owned->heroInfo() : nullptr;
    // Without a card the panel is taken off again. This way out does not pass through Exit, so the
    // onExit callback stays in its slot.
    if (!card) return UIManager::hideTopPanel();
    shineTexture_->SetColor(ShineOf(static_cast<eQuality>(card->quality())));
    labelShareDesc_->SetText(ShareRewardText(*card));
    Fill::Show(labelShareDesc_->Node().Parent(), ShareCard::CanShare());
    labelNewDesc_->SetText(LocalizationInfo::getTextWithParam("UI.card.get", {card->locNameDone()}));
    ShareCard::SetInfo(card);
    cardItem_->Set(*card);
}

void NewCardPanel::Exit() {
    UIManager::closePanel(PanelDef::NewCard);
    // The slot is emptied before the callback runs, so a callback that sets onExit again keeps its
    // new value. Closing comes first for a like reason: if the callback shows the next card, that
    // panel is not closed straight away.
    std::exchange(onExit(), nullptr)();
}

}  // namespace Tavrin
