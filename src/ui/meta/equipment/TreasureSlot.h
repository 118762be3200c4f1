#pragma once

#include "engine/scene/Component.h"

namespace kit {
class Sprite;
}  // namespace kit

namespace Tavrin {

class HeroInstInfo;

// The treasure that a card carries, or an invitation to give it one. It hides while none would fit.
class TreasureSlot : public engine::Component {
public:
    void Set(const HeroInstInfo& card);
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<kit::Sprite> sprScraft_;
    engine::Ref<engine::SceneObject> sprScraftAdd_;
    engine::Ref<engine::SceneObject> redPoint_;
};

}  // namespace Tavrin
