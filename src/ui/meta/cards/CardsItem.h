#pragma once

#include <memory>

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

class GuidePoint;
class HeroInfo;
class Stars;

// One card of the collection, grey unless the player owns it. Each of its widgets is optional.
class CardsItem : public engine::Component {
public:
    using DelOnCardsItemClick = base::Delegate<void(const std::shared_ptr<HeroInfo>&)>;

    // Null hides the cell.
    void Set(std::shared_ptr<HeroInfo> card, DelOnCardsItemClick onClick);
    void Refresh();
    void SetGray(bool gray);

    void Describe(engine::Fields& fields) override;

    engine::Ref<GuidePoint> gp;

protected:
    void OnWake() override;

private:
    void OnCardsItemClick();

    engine::Ref<kit::Sprite> sprIcon_;
    engine::Ref<kit::Sprite> sprBg_;
    engine::Ref<kit::Sprite> sprJob_;
    engine::Ref<kit::Label> labName_;
    engine::Ref<kit::Label> labFei_;
    engine::Ref<Stars> stars_;
    engine::Ref<engine::SceneObject> goStarMask_;
    engine::Ref<engine::SceneObject> redPointRankUp_;
    std::shared_ptr<HeroInfo> hi_;
    DelOnCardsItemClick onCardsItemClickCallback_;
};

}  // namespace Tavrin
