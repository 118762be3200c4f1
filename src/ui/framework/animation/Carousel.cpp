#include "ui/framework/animation/Carousel.h"

#include "base/Numbers.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Widget.h"

namespace Tavrin {

namespace {

// A child's widgets keep their own order within a band of depths this wide.
constexpr int kDepthBand = 100;
constexpr int kTopDepth = 1000;
constexpr float kLeastMove = 3;

}  // namespace

ENGINE_COMPONENT(UIScaleOnChild);
ENGINE_COMPONENT(UIScaleOnChild2);

void Carousel::Describe(engine::Fields& fields) {
    fields("normalScale", normalScale_);
    fields("centerScale", centerScale_);
}

float Carousel::ViewPosition() const {
    return Node().GetComponentInParent<kit::ScrollView>()->ScrollPosition().x;
}

float Carousel::CellWidth() const {
    return GetComponent<kit::Grid>()->CellWidth();
}

float Carousel::DistanceOf(const engine::SceneObject& child) const {
    return std::abs(ViewPosition() + child.LocalPosition().x);
}

void Carousel::Scale(engine::SceneObject& child, float closeness) const {
    child.SetLocalScale(normalScale_ + (centerScale_ - normalScale_) * closeness);
}

// Depth orders siblings with all that is below them, so the child's own widget stands for the rest.
void Carousel::SetDepthBase(engine::SceneObject& child, int depthBase) {
    const auto widget = child.GetOrAddComponent<kit::Widget>();
    widget->SetDepth(depthBase + widget->Depth() % kDepthBand);
}

void UIScaleOnChild::Describe(engine::Fields& fields) {
    Carousel::Describe(fields);
    fields("resetDepth", resetDepth_);
}

void UIScaleOnChild::OnUpdate() {
    if (std::exchange(preViewPos_, ViewPosition()) != ViewPosition()) calcScale();
}

void UIScaleOnChild::calcScale() {
    const float cell = CellWidth();
    for (engine::SceneObject* child : Node().ChildList()) {
        const float distance = DistanceOf(*child);
        Scale(*child, engine::InverseLerp(cell, 0, distance));
        const int bands = (distance <= cell / 2) + (distance < cell) + (distance < 2 * cell - 1);
        if (resetDepth_) SetDepthBase(*child, bands * kDepthBand);
    }
}

void UIScaleOnChild2::Describe(engine::Fields& fields) {
    Carousel::Describe(fields);
    fields("pram", pram_);
}

void UIScaleOnChild2::OnUpdate() {
    if (top_ && std::abs(ViewPosition() - *preViewPos_) <= kLeastMove) return;
    preViewPos_ = ViewPosition();
    refresDepth();
    calcScale();
    // A callback set late hears of the middle child at the next move.
    if (OnTopChange && announced_.Get() != top_.Get()) {
        OnTopChange();
        announced_ = top_;
    }
}

void UIScaleOnChild2::refresDepth() {
    const float cell = CellWidth();
    if (top_ && DistanceOf(*top_) <= cell / 2) return;
    announced_ = top_;
    bool topFound = false;
    for (engine::SceneObject* child : Node().ChildList()) {
        const float cells = DistanceOf(*child) / cell;
        if (!child->ActiveSelf() || cells >= pram_ + 2) continue;
        // The first child near the middle is the one on top; any other there is ordered by its distance.
        if (cells < 0.5f && !topFound) {
            topFound = true;
            if (top_.Get() == child) return;
            top_ = child;
            SetDepthBase(*child, kTopDepth);
        } else {
            SetDepthBase(*child, base::TruncateToInt(pram_ + 1 - cells) * kDepthBand);
        }
    }
}

void UIScaleOnChild2::calcScale() {
    for (engine::SceneObject* child : Node().ChildList()) {
        const float cells = DistanceOf(*child) / CellWidth();
        if (child->ActiveSelf() && cells < pram_ + 1) Scale(*child, 1 - cells / pram_);
    }
}

}  // namespace Tavrin
