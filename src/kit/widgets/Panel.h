#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

namespace engine {
class Canvas;
}

namespace kit {

// A group of widgets that is ordered, faded and clipped as one. A screen's root carries one.
class Panel : public engine::Behaviour {
public:
    // Orders the panel among its siblings, as a widget's depth does. Below it depths start again from 0.
    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }

    // Draws after the rest of the interface and outside every clip, wherever it is in the tree: for tooltips.
    bool OnTop() const { return onTop_; }
    void SetOnTop(bool onTop) { onTop_ = onTop; }

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = engine::Clamp01(alpha); }

    // A panel with a size shows, and passes the pointer to, only what lies inside it.
    bool Clips() const { return size_.has_value(); }
    engine::Vec2 Size() const { return size_.value_or(engine::Vec2(0)); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(engine::Vec2 size) { size_ = size; }
    engine::Vec2 ClipCenter() const { return clipCenter_; }
    void SetClipCenter(engine::Vec2 center) { clipCenter_ = center; }
    // In the object's own space.
    engine::Rect ClipRect() const;

    // Draws after everything below the object, in its own space.
    virtual void DrawOverContent(engine::Canvas& canvas) const {}

    void Describe(engine::Fields& fields) override;

private:
    int depth_ = 0;
    bool onTop_ = false;
    float alpha_ = 1;
    std::optional<engine::Vec2> size_;
    engine::Vec2 clipCenter_{0, 0};
};

}  // namespace kit
