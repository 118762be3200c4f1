#pragma once

#include <memory>

#include "ui/battle/result/StarGridItem.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class CombatHeroInfo;
class HeroInfo;
class HeroInstInfo;

// One card of the battle's hand: its face, its selection by tap or drag, and its play onto a lane.
class HeroGridItem : public UIScrollViewMgr::ExItem {
public:
    static constexpr int kNoLane = -1;
    static constexpr int kKeepIndex = -1;

    // The selected card, or null. There is at most one.
    static HeroGridItem* ClickedItem();
    static void ResetClickedItem();

    ~HeroGridItem() override;

    void init(engine::SceneObject* cell) override;
    void set(std::shared_ptr<CombatHeroInfo> hero, int index = kKeepIndex);
    // Follows the energy.
    void updateUI();
    // The next card can be selected, but neither dragged nor played.
    void SetNext(bool next);

    const std::shared_ptr<CombatHeroInfo>& Hero() const { return heroInfo_; }
    // Null until the card has been filled.
    const std::shared_ptr<HeroInfo>& Row() const { return row_; }
    bool IsTactic() const;
    bool Draging() const { return draging_; }
    bool CheckFeiEnough(bool showTip) const;

    void SetClickItem();
    // A cancelled card shows again; a played one stays hidden.
    void OnUnClick(bool cancel);

    // The lane on which this card may be played at a point of the battlefield, or kNoLane. Units keep to the
    // player's half.
    int GetWayId(engine::Vec3 point) const;
    bool IsInValidArea(engine::Vec3 point) const { return GetWayId(point) != kNoLane; }
    // Plays the card there if it can be. If not, a dragged card goes back and a tapped one stays selected.
    bool OnCombatPanelClicked(engine::Vec3 point);
    // The energy that playing it takes, as its face shows.
    int Cost() const;

private:
    bool IsInHand() const;
    void ShowFace();
    void Lift(float height);

    void OnClick();
    void OnDrag(engine::SceneObject* card, engine::Vec2 delta);
    void OnPress(engine::SceneObject* card, bool pressed);
    engine::Ref<engine::SceneObject> MakeDragModel() const;

    bool DragEnd(engine::Vec3 point);
    engine::Vec3 SpawnPoint(int lane, engine::Vec3 point) const;
    void DrawNextCard();

    engine::Ref<kit::Sprite> icon_;
    engine::Ref<kit::Sprite> mask_;
    engine::Ref<kit::Sprite> quality_;
    engine::Ref<kit::Sprite> job_;
    engine::Ref<kit::Label> labFei_;
    engine::Ref<engine::SceneObject> enableEffect_;
    GridMgr<StarGridItem> starGridMgr_;

    std::shared_ptr<CombatHeroInfo> heroInfo_;
    std::shared_ptr<HeroInfo> row_;
    std::shared_ptr<HeroInstInfo> heroInstInfo_;
    int idx_ = 0;
    bool next_ = false;
    bool draging_ = false;
};

}  // namespace Tavrin
