#pragma once

#include <memory>
#include <vector>

#include "data/records/item/ItemEnums.h"
#include "engine/scene/Component.h"
#include "ui/framework/lists/GridMgr.h"
#include "ui/meta/cards/CardCells.h"

namespace Tavrin {

class EquipmentInfo;

// A worn piece beside the one that its next rank would make of it, and what that costs.
class EquipRankUpSheet : public engine::Component {
public:
    void Set(const HeroInstInfo& hero, eEquipPos pos);
    const std::vector<engine::Ref<IconItem>>& listRankUpNeedItems() const { return listRankUpNeedItems_; }

    void Describe(engine::Fields& fields) override;

private:
    // One piece with its attributes.
    struct Piece {
        // Null hides it.
        void Show(const std::shared_ptr<EquipmentInfo>& equipment);

        engine::Ref<IconItem> icon;
        engine::Ref<kit::Grid> grid;
        GridMgr<CardAttrItem> rows;
        bool adopted = false;
    };

    void ShowCost(const std::shared_ptr<EquipmentInfo>& next);

    Piece current_;
    Piece next_;
    std::vector<engine::Ref<IconItem>> listRankUpNeedItems_;
    engine::Ref<engine::SceneObject> goEquipCanRankUp_;
    engine::Ref<engine::SceneObject> goEquipNoRankUp_;
};

}  // namespace Tavrin
