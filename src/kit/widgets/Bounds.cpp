/*
 * Measures the room that an object and its descendants take, in the object's own space.
 * BoundsOfTree and BoundsOfChildren call each other down the tree; on the way back up each child's
 * rectangle is carried into its parent's space and joined with its siblings'. An empty optional
 * stands for nothing to measure and leaves the join unchanged.
 */
#include "kit/widgets/Bounds.h"

#include <glm/common.hpp>

#include "kit/widgets/Panel.h"
#include "kit/widgets/Widget.h"

namespace kit {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

namespace {

const Panel* ClippingPanel(const SceneObject& node) {
    const Panel* panel = node.GetComponent<Panel>();
    return panel && panel->Clips() ? panel : nullptr;
}

std::optional<Rect> Joined(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return a ? a : b;
    return Rect::FromCorners(glm::min(a->Min(), b->Min()), glm::max(a->Max(), b->Max()));
}

}  // namespace

Rect TransformRect(const engine::Mat4& transform, const Rect& rect) {
    const Vec2 center(engine::TransformPoint(transform, {rect.Center(), 0}));
    // The first two columns are the images of the x and y axes, so their absolute values add up to
    // the upright extent. A 4 by 2 rectangle turned by 90 degrees comes out 2 by 4.
    const Vec2 size = glm::abs(Vec2(transform[0])) * rect.width + glm::abs(Vec2(transform[1])) * rect.height;
    return RectAround(center, size);
}

std::optional<Rect> OwnRect(const SceneObject& node) {
    if (const Panel* panel = ClippingPanel(node)) return panel->ClipRect();
    const Widget* widget = node.GetComponent<Widget>();
    if (!widget || widget->Size() == Vec2(0)) return std::nullopt;
    return widget->LocalRect();
}

// Goes by local transforms alone, so that it holds while a screen is still scaled to nothing.
std::optional<Rect> BoundsOfChildren(const SceneObject& node, bool includeInactive) {
    std::optional<Rect> bounds;
    for (const SceneObject* child : node.ChildList()) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        const std::optional<Rect> inChild = BoundsOfTree(*child, includeInactive);
        if (!inChild) continue;
        const engine::Mat4 toParent =
            engine::ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        bounds = Joined(bounds, TransformRect(toParent, *inChild));
    }
    return bounds;
}

std::optional<Rect> BoundsOfTree(const SceneObject& node, bool includeInactive) {
    // Stops here, since content that reaches past a clipping panel must not enlarge it.
    if (ClippingPanel(node)) return OwnRect(node);
    return Joined(OwnRect(node), BoundsOfChildren(node, includeInactive));
}

Rect HitRect(const SceneObject& node) {
    const std::optional<Rect> own = OwnRect(node);
    // With nothing to measure below either, the result is a default Rect, not an empty optional.
    return own ? *own : BoundsOfChildren(node).value_or(Rect{});
}

}  // namespace kit
