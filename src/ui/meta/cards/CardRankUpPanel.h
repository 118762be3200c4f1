/*
 * Declares the rank-up dialog, which redraws its view whenever it gains focus or the followed row
 * changes.
 */
#pragma once

#include <memory>

#include "systems/progress/GameEventMgr.h"
#include "ui/framework/BasePanel.h"
#include "ui/meta/cards/RowWatch.h"

namespace Tavrin {

class CardRankUpView;
class HeroInstInfo;
class SeqAnimation;

// The dialog in which a siege machine or a tactic gains a star.
class CardRankUpPanel : public BasePanel {
public:
    static void Show(const std::shared_ptr<HeroInstInfo>& card);

    void Refresh();
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [card]
    void onShow(const PanelArgs& args) override;
    // Materials may have changed while another panel was in front, and row_ follows the card, not
    // the stock, so the view is redrawn here.
    void onFocus() override { Refresh(); }
    // Ends the following that onShow began.
    void onClose() override { row_.Stop(); }

private:
    void OnRankUp(const GameEventArgs& args);

    engine::Ref<CardRankUpView> viewCardRankUp_;
    engine::Ref<engine::SceneObject> goAniQX_;
    engine::Ref<engine::SceneObject> goAniZS_;
    engine::Ref<SeqAnimation> saRankUp_;
    RowWatch row_;
};

}  // namespace Tavrin
