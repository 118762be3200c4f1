#pragma once

#include <memory>

#include "data/records/item/ItemEnums.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/meta/cards/RowWatch.h"

namespace Tavrin {

class EquipRankUpSheet;
class EquipSmeltSheet;
class HeroInstInfo;
class IconItem;

// Ranks up and smelts a hero's equipment in a dialog of its own, with a strip of the four positions.
class EquipmentPanel : public BasePanel {
public:
    static engine::Ref<EquipmentPanel> self();
    static void show(const std::shared_ptr<HeroInstInfo>& hero, eEquipPos pos);

    eEquipPos curPos() const { return curPos_; }
    void SetCurPos(eEquipPos pos);
    void Refresh();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    // [hero, position]
    void onShow(const PanelArgs& args) override;
    void onFocus() override { Refresh(); }
    void onClose() override { row_.Stop(); }

private:
    // One position of the strip. A click chooses it.
    class EquipPosItem : public GridItem {
    public:
        void init(engine::SceneObject* cell) override;
        void Set(const HeroInstInfo& hero, eEquipPos pos, bool chosen);

    private:
        engine::Ref<IconItem> item_;
        eEquipPos pos_ = eEquipPos::end;
    };

    void RefreshRankUp();
    void RefreshSmelting();
    void OnEquipRankUpClick();

    engine::Ref<kit::Grid> gridEquipPos_;
    engine::Ref<EquipRankUpSheet> rankUp_;
    engine::Ref<EquipSmeltSheet> smelting_;
    engine::Ref<engine::SceneObject> btnEquipRankUp_;

    GridMgr<EquipPosItem> gridMgrEquipPosItem_;
    std::shared_ptr<HeroInstInfo> hii_;
    eEquipPos curPos_ = eEquipPos::end;
    RowWatch row_;
};

}  // namespace Tavrin
