#pragma once

#include <memory>

#include "base/Delegate.h"
#include "engine/scene/Component.h"
#include "ui/meta/items/Card.h"

namespace Tavrin {

class GuidePoint;
class HeroInfo;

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

    CardFace face_;
    engine::Ref<engine::SceneObject> redPointRankUp_;
    std::shared_ptr<HeroInfo> hi_;
    DelOnCardsItemClick onCardsItemClickCallback_;
};

}  // namespace Tavrin
