#pragma once

#include "ui/framework/lists/UIScrollViewMgr.h"

namespace Tavrin {

class HeroInfo;

// A card as the hero shop offers it: its figure, name, job and cost.
class ShopGridItem : public UIScrollViewMgr::ExItem {
public:
    void init(engine::SceneObject* cell) override;
    // Shows the card alone, with nothing of an offer.
    void Set(const HeroInfo& card);

private:
    engine::Ref<engine::SceneObject> heroPrefab_;
    engine::Ref<kit::Sprite> heroIcon_;
    engine::Ref<kit::Label> nameLab_;
    engine::Ref<kit::Label> feiLab_;
    engine::Ref<kit::Sprite> job_;
    engine::Ref<kit::Sprite> sprFrame_;
};

}  // namespace Tavrin
