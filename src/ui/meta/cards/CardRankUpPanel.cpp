/*
 * Runs the dialog around a CardRankUpView for one owned card. Showing it picks the artwork for the
 * card's kind, starts following the card's row and hands the card to the view, which draws the
 * costs and handles the button. Changes to the row come back through Refresh, while the star
 * animation waits for the CardRankUp game event.
 */
#include "ui/meta/cards/CardRankUpPanel.h"

#include "core/DebugManager.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/resources/Fields.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/animation/FrameAnimations.h"
#include "ui/meta/cards/CardRankUpView.h"

namespace Tavrin {

ENGINE_COMPONENT(CardRankUpPanel);

void CardRankUpPanel::Show(const std::shared_ptr<HeroInstInfo>& card) {
    UIManager::showPanel(PanelDef::CardRankUp, {card});
}

void CardRankUpPanel::Describe(engine::Fields& fields) {
    BasePanel::Describe(fields);
    fields("viewCardRankUp", viewCardRankUp_);
    fields("goAniQX", goAniQX_);
    fields("goAniZS", goAniZS_);
    fields("saRankUp", saRankUp_);
}

void CardRankUpPanel::OnWake() {
    GameEventMgr::inst().RegisterGameEvent(EGameEvent::CardRankUp, {this, &CardRankUpPanel::OnRankUp});
}

void CardRankUpPanel::onShow(const PanelArgs& args) {
    // The animation is stopped first, so that one left from an earlier showing doesn't run on for
    // this card.
    saRankUp_->StopAnimation();
    const auto card = args.Get<std::shared_ptr<HeroInstInfo>>(0);
    if (!card || !card->heroInfo()) return UIManager::hideTopPanel();

    const std::string kind = card->heroInfo()->subType();
    goAniQX_->SetActive(kind == "gq");
    goAniZS_->SetActive(kind == "zs");
    // An unexpected kind is only logged: the dialog still opens, with both pieces of artwork off.
    if (kind != "gq" && kind != "zs")
        DebugManager::Log("error: CardRankUpPanel:  hii.heroInfo.subType error ");
    row_.Follow(card, {this, &CardRankUpPanel::Refresh});
    viewCardRankUp_->Set(card);
}

void CardRankUpPanel::Refresh() {
    viewCardRankUp_->Refresh();
}

void CardRankUpPanel::OnRankUp(const GameEventArgs&) {
    saRankUp_->PlayAnimation();
}

}  // namespace Tavrin
