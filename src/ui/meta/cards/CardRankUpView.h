#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Tavrin {

class HeroInstInfo;
class IconItem;
class SeqAnimation;

// What a card's next star costs, with the button that buys it. The screen that holds it refreshes it.
class CardRankUpView : public engine::Component {
public:
    void Set(std::shared_ptr<HeroInstInfo> card);
    void Refresh();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void OnRankUpClick();

    std::vector<engine::Ref<IconItem>> needItems_;
    engine::Ref<engine::SceneObject> goBtnRankUp_;
    engine::Ref<engine::SceneObject> goMax_;
    engine::Ref<engine::SceneObject> goNoMax_;
    engine::Ref<SeqAnimation> saCanRankUp_;
    engine::Ref<SeqAnimation> saCanRankUp2_;
    std::shared_ptr<HeroInstInfo> hii_;
};

}  // namespace Tavrin
