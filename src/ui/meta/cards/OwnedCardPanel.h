#pragma once

#include <memory>

#include "ui/framework/BasePanel.h"
#include "ui/framework/PanelDef.h"
#include "ui/meta/cards/CardScreens.h"
#include "ui/meta/cards/RowWatch.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInstInfo;
class Stars;
class TreasureSlot;

// What the screens of an owned hero, siege machine and tactic share: arrows that step through a list of
// cards, the name, stars and treasure of the one shown, and a refresh whenever its row of the save changes.
class OwnedCardPanel : public BasePanel {
public:
    // Null unless the list has that entry and the player owns it.
    static std::shared_ptr<HeroInstInfo> OwnedAt(const CardList& cards, int index);

    virtual void ShowHero(const std::shared_ptr<HeroInstInfo>& card);
    virtual void Refresh() = 0;

    void Describe(engine::Fields& fields) override;

protected:
    using Object = engine::Ref<engine::SceneObject>;

    // Does nothing unless that entry is an owned card.
    static void Open(PanelDef panel, const CardList& cards, int index);

    void OnWake() override;
    // [list, index]
    void onShow(const PanelArgs& args) override;
    void onFocus() override { Refresh(); }
    void onClose() override { Follow(nullptr); }

    virtual void OnRankUpClick();
    virtual void OnScraftClick();

    void Follow(const std::shared_ptr<HeroInstInfo>& card);
    // The name, the stars, the treasure slot and the rank-up button's red dot.
    void ShowSummary();

    std::shared_ptr<HeroInstInfo> hii_;

private:
    void OnLeftClick() { Step(-1); }
    void OnRightClick() { Step(1); }
    void Step(int places);

    engine::Ref<kit::Label> labelName_;
    engine::Ref<kit::Sprite> sprNameBg_;
    engine::Ref<Stars> stars_;
    engine::Ref<TreasureSlot> goBtnScraft_;
    Object goBtnRankUp_;
    Object redPointRankUp_;
    Object goBtnLeft_;
    Object goBtnRight_;

    CardList listHeroInfo_;
    int index_ = 0;
    RowWatch row_;
};

}  // namespace Tavrin
