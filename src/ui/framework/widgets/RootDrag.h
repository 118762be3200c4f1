#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A layer, such as a map, that the player drags within bounds. One with a `root` follows that layer instead,
// at its own pace, and passes its drags on.
class RootDrag : public engine::Behaviour {
public:
    BASE_NESTED_ENUM(DragType, Horizontal, Vertical, Both);

    // The one that woke last.
    static engine::Ref<RootDrag> Current();

    // `delta` is in screen pixels.
    void onDrag(engine::SceneObject* dragged, engine::Vec2 delta);
    void scrollToLeft() { onDrag(&Node(), {right - left, 0}); }
    void scrollToRight() { onDrag(&Node(), {left - right, 0}); }
    // Brings a point of the layer to the middle.
    void scrollTo(engine::Vec2 position);

    void Describe(engine::Fields& fields) override;

    int left = 0;
    int right = 960;
    int top = 0;
    int bottom = 640;
    DragType dragType = DragType::Horizontal;
    base::Event<engine::SceneObject*> OnReposition;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    float ClampAcross(float x);
    float ClampUpright(float y) const;
    void onRootReposition(engine::SceneObject* rootLayer);

    engine::Ref<RootDrag> root_;
    engine::Vec3 posScale_ = engine::kOne;
    engine::Ref<engine::SceneObject> goRelatedHead_;
    engine::Ref<engine::SceneObject> goRelatedTail_;
};

// Passes the drags of its object to the nearest RootDrag above it.
class RootDragObject : public engine::Behaviour {
protected:
    void OnStart() override;
};

}  // namespace Tavrin
