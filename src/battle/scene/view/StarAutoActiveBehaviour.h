#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace kit {
struct Attachment;
class SkeletonAnimation;
}  // namespace kit

namespace Tavrin {

// Shows a hero's stars on its model: a sheen from three stars, and the star slots and objects at five.
class StarAutoActiveBehaviour : public engine::Behaviour {
public:
    // A slot of the skeleton that shows only at full stars.
    struct SlotAttachment {
        void Describe(engine::Fields& fields);

        std::string slot;
        const kit::Attachment* cachedAttachment = nullptr;
    };

    static constexpr int kFullStars = 5;

    int Stars() const { return stars_; }
    void SetStars(int stars);
    bool HideStarSFX() const { return hideStarSFX_; }
    void SetHideStarSFX(bool hide);

    void Describe(engine::Fields& fields) override;

    std::vector<SlotAttachment> starSlots;
    std::vector<engine::Ref<engine::SceneObject>> starObjs;

protected:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDisable() override { SetHideStarSFX(false); }

private:
    void DressSlots();

    engine::Ref<kit::SkeletonAnimation> skeleton_;
    int stars_ = kFullStars;
    bool hideStarSFX_ = false;
};

}  // namespace Tavrin
