#include "kit/widgets/Anchor.h"

#include "engine/resources/Fields.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/UiRoot.h"
#include "kit/widgets/Widget.h"

namespace kit {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

ENGINE_COMPONENT(Anchor);

namespace {

// A rectangle of `owner`'s space in that of `viewer`. None while the viewer is scaled to nothing.
std::optional<Rect> SeenFrom(const SceneObject& viewer, const SceneObject& owner, const Rect& rect) {
    if (&viewer == &owner) return rect;
    if (viewer.WorldScale().x == 0 || viewer.WorldScale().y == 0) return std::nullopt;
    return TransformRect(engine::Inverse(viewer.WorldMatrix()) * owner.WorldMatrix(), rect);
}

// Scales on the way count for nothing, so that a screen that pops in
// takes its anchored parts along.
std::optional<Rect> ScreenSeenFrom(const SceneObject& viewer) {
    const UiRoot* root = viewer.GetComponentInParent<UiRoot>();
    if (!root) return std::nullopt;
    Vec2 center(0);
    for (const SceneObject* node = &viewer; node != &root->Node(); node = node->Parent()) {
        center -= Vec2(node->LocalPosition());
    }
    return RectAround(center, root->ViewSize());
}

}  // namespace

void Anchor::Describe(engine::Fields& fields) {
    fields("side", side);
    fields("offset", offset);
    fields("stretch", stretch);
    fields("margin", margin);
    fields("screen", screen);
    fields.Optional("target", target);
}

void Anchor::Apply() {
    const std::optional<Rect> frame = FrameInParent();
    if (!frame) return;

    Vec2 point = PointOf(*frame, side);
    if (Widget* widget = GetComponent<Widget>()) {
        const Rect inner = RectAround(frame->Center(), frame->Size() - 2.f * margin);
        if (stretch == Stretch::horizontal || stretch == Stretch::both) {
            widget->SetWidth(inner.width);
            point.x = PointOf(inner, widget->Pivot()).x;
        }
        if (stretch == Stretch::vertical || stretch == Stretch::both) {
            widget->SetHeight(inner.height);
            point.y = PointOf(inner, widget->Pivot()).y;
        }
    }
    // It is a scroll view's clip that stays put, not its object.
    if (const Panel* panel = GetComponent<Panel>()) point -= panel->ClipCenter();
    Node().SetLocalPosition({point + offset, Node().LocalPosition().z});
}

std::optional<Rect> Anchor::FrameInParent() const {
    const SceneObject* parent = Node().Parent();
    if (!parent) return std::nullopt;
    if (target) return SeenFrom(*parent, *target, HitRect(*target));
    for (const SceneObject* above = parent; above && !screen; above = above->Parent()) {
        if (const std::optional<Rect> rect = OwnRect(*above)) return SeenFrom(*parent, *above, *rect);
    }
    return ScreenSeenFrom(*parent);
}

}  // namespace kit
