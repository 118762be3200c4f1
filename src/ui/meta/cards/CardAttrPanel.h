/*
 * Declares the panel for one owned hero, built on OwnedCardPanel, which supplies the card list and
 * the hooks overridden here. The state of its own is small: the open equipment slot, the current
 * model's animation and three grids of cells, while the hero's data stays in the hero record.
 */
#pragma once

#include <vector>

#include "systems/progress/GameEventMgr.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/meta/cards/CardCells.h"
#include "ui/meta/cards/OwnedCardPanel.h"

namespace kit {
class ProgressBar;
class SkeletonAnimation;
}  // namespace kit

namespace Tavrin {

class CardRankUpView;
class EquipView;
class SeqAnimation;
class TreasureView;
class TypeIcons;

// Manages one owned hero. One half shows the hero or the equipment view of a slot; the other the attributes,
// the rank-up view or the treasures.
class CardAttrPanel : public OwnedCardPanel {
public:
    using AttrItem = CardAttrItem;
    using SkillItem = CardSkillItem;
    using EquipItem = CardEquipItem;

    static engine::Ref<CardAttrPanel> self();
    // `index` picks the card in `cards` to open on.
    static void show(const CardList& cards, int index) { Open(PanelDef::CardAttr, cards, index); }

    void ShowHero(const std::shared_ptr<HeroInstInfo>& hero) override;
    void Refresh() override;
    void OnSkillClick();

    // The slot whose equipment view shows; `end` while the hero does.
    eEquipPos curEquipPos() const { return curEquipPos_; }
    // `end` returns to the hero.
    void SetCurEquipPos(eEquipPos pos);
    // The cell of a slot.
    Object getEquipTransfrom(eEquipPos pos) const;

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void onShow(const PanelArgs& args) override;
    void OnRankUpClick() override;
    void OnScraftClick() override;

private:
    void ShowSideView(const engine::SceneObject* view);
    void OnAttrClick();
    void OnExpUpClick();
    void OnCardClick();
    // Run as a routine of the panel, so that ShowHero can stop it when the hero changes.
    void OnRankUpAllClick() { StartRoutine(RankUpAll()); }
    engine::Routine RankUpAll();

    // Does nothing while goViewHero_ is inactive; RefreshAttributes treats goViewAttr_ likewise.
    void RefreshHero();
    void ShowTypes();
    void ShowLevel();
    void RefreshAttributes();

    // Argument 1 of the event is the star reached, counted from 1.
    void OnRankUp(const GameEventArgs& args);
    void popInceaseAtts();
    void StopRankUpEffects();

    Object goViewHero_;
    engine::Ref<kit::Sprite> sprJob_;
    Object goHero_;
    Object goBtnHero_;
    engine::Ref<TypeIcons> typeIcons_;
    engine::Ref<kit::Label> labelLevel_;
    engine::Ref<kit::ProgressBar> sliExp_;
    Object goLevelMax_;
    Object goBtnExpUp_;
    Object goBtnAttr_;
    Object goBtnRankUpAll_;
    Object sprRedPointExpUp_;
    Object sprRedPointRankUpEquipAll_;
    Object goFxRankUp_;
    std::vector<engine::Ref<SeqAnimation>> arrSaStarFx_;  // One for each star.

    // Shares its half with viewCardRankUp_ and viewTreasure_; ShowSideView keeps one of the three
    // active.
    Object goViewAttr_;
    engine::Ref<kit::Grid> gridEquip_;
    engine::Ref<kit::Grid> gridSkill_;
    engine::Ref<kit::Grid> gridAttr_;
    engine::Ref<CardRankUpView> viewCardRankUp_;
    engine::Ref<EquipView> viewEquip_;
    engine::Ref<TreasureView> viewTreasure_;

    // Cells are indexed by the value of the slot.
    GridMgr<EquipItem> equipGridMgr_;
    GridMgr<SkillItem> skillGridMgr_;
    GridMgr<AttrItem> attrGridMgr_;
    // Empty until RefreshHero has been given a model.
    engine::Ref<kit::SkeletonAnimation> sa_;
    eEquipPos curEquipPos_ = eEquipPos::end;
};

}  // namespace Tavrin
