#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class HeroInstInfo;
class TreasureInstInfo;

// Lists the owned treasures that fit one card, and gives the chosen one to the card or takes it back.
class TreasureView : public engine::Component {
public:
    void Set(std::shared_ptr<HeroInstInfo> card);
    // `reposition` lists the treasures anew and chooses the first.
    void Refresh(bool reposition);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    using Treasure = std::shared_ptr<TreasureInstInfo>;

    // One line of the list; its picture chooses its treasure.
    class TreasureItem : public UIScrollViewMgr::ExItem {
    public:
        void init(engine::SceneObject* cell) override;
        // [the view]
        void initEx(const PanelArgs& args) override;

    protected:
        void onReposition() override;

    private:
        void OnTreasureItemClick();

        engine::Ref<TreasureView> view_;
        engine::Ref<kit::Sprite> sprIcon_;
        engine::Ref<kit::Label> labelName_;
        engine::Ref<kit::Label> labelBelone_;
        engine::Ref<engine::SceneObject> goChoose_;
        engine::Ref<engine::SceneObject> goTreasureBG_;
        Treasure tii_;
    };

    void ListFittingTreasures();
    void ShowChosen();
    bool CardCarriesChosen() const;
    void OnEquipClick();

    engine::Ref<engine::SceneObject> goTreasures_;
    engine::Ref<engine::SceneObject> goNoTreasure_;
    engine::Ref<UIScrollViewMgr> treasuresScrollViewMgr_;
    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Label> labelName_;
    engine::Ref<kit::Label> labelAttr_;
    engine::Ref<kit::Label> labelDesc_;
    engine::Ref<kit::Label> labelBelong_;
    engine::Ref<engine::SceneObject> goBtnEquip_;
    engine::Ref<kit::Label> labelEquip_;

    std::shared_ptr<HeroInstInfo> hii_;
    std::vector<Treasure> listTreasures_;
    Treasure curTii_;
};

}  // namespace Tavrin
