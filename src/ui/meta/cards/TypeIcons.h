#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kit {
class Sprite;
}  // namespace kit

namespace Tavrin {

class TypedAttrInfo;

// The icons of a card's attack type and armour type. Holding one explains it.
class TypeIcons : public engine::Component {
public:
    // The attribute rows that give the two types. A null row hides its icon.
    void Set(std::shared_ptr<TypedAttrInfo> attack, std::shared_ptr<TypedAttrInfo> defense);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void onAtkTypePress(engine::SceneObject* icon, bool pressed);
    void onDefTypePress(engine::SceneObject* icon, bool pressed);

    engine::Ref<kit::Sprite> sprAtkType_;
    engine::Ref<kit::Sprite> sprDefType_;
    std::shared_ptr<TypedAttrInfo> attack_;
    std::shared_ptr<TypedAttrInfo> defense_;
};

}  // namespace Tavrin
