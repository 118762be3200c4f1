#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
}  // namespace kit

namespace Tavrin {

class GlobalEffectInfo;

// One of the battle screen's slots for a lane-wide effect: its icon drains with the time that is left, and
// tells what it does while pressed.
class GlobalBuffUI : public engine::Behaviour {
public:
    // The first free slot, or null.
    static engine::Ref<GlobalBuffUI> getFreeBuffUI();
    // Whether the fall of that kind of building raises such an effect.
    static bool IsFunctionBuilding(std::string_view subType);

    bool Used() const { return effectInfo_ != nullptr; }
    // The icon flies in from a point of the interface.
    void EnableBuff(std::shared_ptr<GlobalEffectInfo> effect, engine::Vec3 fromPos);
    void Reset();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void OnShowTip(engine::SceneObject* icon, bool pressed);

    engine::Ref<kit::Sprite> enableSpirite_;
    engine::Ref<kit::Sprite> disableSpirite_;
    engine::Ref<engine::SceneObject> tip_;
    engine::Ref<kit::Label> tipLab_;
    engine::Ref<kit::Label> countLab_;
    engine::Ref<kit::TweenScale> tweenScale_;
    engine::Ref<kit::TweenPosition> startTweenPos_;

    std::shared_ptr<GlobalEffectInfo> effectInfo_;
    engine::Vec3 initPos_ = engine::kZero;  // Local, so that it holds whatever the window's shape.
};

}  // namespace Tavrin
