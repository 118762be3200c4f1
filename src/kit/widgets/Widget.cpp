/*
 * Works out a widget's size, opacity and depth on demand from its own optional settings and the
 * objects above it. Nothing is cached, so a change to a parent shows at the next call.
 */
#include "kit/widgets/Widget.h"

#include "base/Numbers.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/Panel.h"

namespace kit {

using engine::SceneObject;
using engine::Vec2;

ENGINE_COMPONENT(Widget);
ENGINE_COMPONENT(Solid);

void Widget::Describe(engine::Fields& fields) {
    fields("size", size_);
    fields("width", width_);
    fields("height", height_);
    fields("pivot", pivot_);
    fields("color", color_);
    // The same value as the alpha inside "color", under a name of its own.
    fields("alpha", color_.a);
    fields("gray", gray_);
    fields("depth", depth_);
    fields("input", input_);
}

Vec2 Widget::Size() const {
    const std::optional<float> width = FixedWidth();
    const std::optional<float> height = FixedHeight();
    if (width && height) return {*width, *height};
    const Vec2 content = ContentSize();
    // Each side falls back by itself: with only a width of 60 set and content of 100 by 40, the
    // size is 60 by 40.
    return {width.value_or(content.x), height.value_or(content.y)};
}

int Widget::Width() const {
    return base::RoundToInt(Size().x);
}

int Widget::Height() const {
    return base::RoundToInt(Size().y);
}

void Widget::SetSize(Vec2 size) {
    width_ = size.x;
    height_ = size.y;
}

engine::Rect Widget::WorldRect() const {
    return TransformRect(Node().WorldMatrix(), LocalRect());
}

float Widget::FinalAlpha() const {
    if (!IsActiveAndEnabled()) return 0;
    float alpha = 1;
    // The walk starts at the widget's own object, so a widget at 0.5 under a panel at 0.5 gives
    // 0.25. Disabled panels and widgets do not count.
    for (const SceneObject* node = &Node(); node; node = node->Parent()) {
        if (const Panel* panel = node->GetComponent<Panel>(); panel && panel->Enabled())
            alpha *= panel->Alpha();
        if (const Widget* widget = node->GetComponent<Widget>(); widget && widget->Enabled())
            alpha *= widget->Alpha();
    }
    return alpha;
}

int Widget::Depth() const {
    for (const SceneObject* node = &Node(); node; node = node->Parent()) {
        // Tests whether a depth is set, not its value, so an explicit 0 also ends the search.
        if (const Widget* widget = node->GetComponent<Widget>(); widget && widget->depth_)
            return *widget->depth_;
        // A panel bounds the inheritance, but a widget on the panel's own object has been asked
        // first.
        if (node->GetComponent<Panel>()) break;
    }
    return 0;
}

Vec2 Widget::ContentSize() const {
    return {0, 0};
}

std::optional<float> Widget::FixedWidth() const {
    // Empty only when neither the width nor the size was set, which tells Size to ask the content.
    return width_ || !size_ ? width_ : size_->x;
}

std::optional<float> Widget::FixedHeight() const {
    return height_ || !size_ ? height_ : size_->y;
}

void Solid::Draw(engine::Canvas& canvas) const {
    canvas.DrawRect(nullptr, LocalRect(), Tint());
}

}  // namespace kit
