#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"
#include "kit/widgets/Pivot.h"

namespace engine {
class Canvas;
}

namespace kit {

// Whether a widget takes the pointer.
BASE_ENUM(InputMode,
          automatic,  // when something on its object listens to the pointer
          block,      // always, so that nothing behind it does
          ignore);

// A rectangle of the interface. It draws nothing itself, which suits tap areas and groups that fade as one.
class Widget : public engine::Behaviour {
public:
    // A side that was never set follows the content: the picture's size, or the text's.
    engine::Vec2 Size() const;
    int Width() const;
    int Height() const;
    void SetSize(engine::Vec2 size);
    void SetWidth(float width) { width_ = width; }
    void SetHeight(float height) { height_ = height; }
    // Gives the widget the size that its content has now.
    void MakePixelPerfect() { SetSize(ContentSize()); }

    // The point of the rectangle that lies at the object's position.
    kit::Pivot Pivot() const { return pivot_; }
    void SetPivot(kit::Pivot pivot) { pivot_ = pivot; }
    engine::Rect LocalRect() const { return RectAround({0, 0}, Size(), pivot_); }
    engine::Rect WorldRect() const;

    // The colour tints this widget alone, but its alpha also fades everything below the object.
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = engine::Clamp01(alpha); }
    // With the alphas of the widgets and panels above; 0 while hidden.
    float FinalAlpha() const;

    bool Gray() const { return gray_; }
    void SetGray(bool gray) { gray_ = gray; }

    // Objects draw in tree order. Depth reorders siblings, each with all that is below it, and a child with a
    // lower depth than its parent draws behind the parent. Until it is set, it is the parent's.
    int Depth() const;
    void SetDepth(int depth) { depth_ = depth; }
    std::optional<int> OwnDepth() const { return depth_; }

    InputMode Input() const { return input_; }
    void SetInput(InputMode input) { input_ = input; }

    // Draws in the object's own space. The canvas already holds the alpha, the greying and the clip.
    virtual void Draw(engine::Canvas& canvas) const {}

    void Describe(engine::Fields& fields) override;

protected:
    virtual engine::Vec2 ContentSize() const;
    std::optional<float> FixedWidth() const;
    std::optional<float> FixedHeight() const;
    // The colour to draw with, since the alpha is the canvas's.
    engine::Color Tint() const { return color_.WithAlpha(1); }

private:
    std::optional<engine::Vec2> size_;
    std::optional<float> width_;  // These two win over size_.
    std::optional<float> height_;
    kit::Pivot pivot_ = kit::Pivot::center;
    engine::Color color_;
    std::optional<int> depth_;
    InputMode input_ = InputMode::automatic;
    bool gray_ = false;
};

// A rectangle of flat colour: a shade behind a dialog, a rule, a highlight.
class Solid : public Widget {
public:
    void Draw(engine::Canvas& canvas) const override;
};

}  // namespace kit
