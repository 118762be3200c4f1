/*
 * Answers which interface object lies under a screen point. Building a HitMap walks the roots in
 * draw order and stores the screen area of the objects that take the pointer, so At can search
 * from the end of the list and meet the foremost first. The map is a snapshot: what moves or
 * changes afterwards shows only in a new one.
 */
#include "kit/input/HitTest.h"

#include <algorithm>

#include "kit/input/PointerHandler.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/DrawOrder.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/UiRoot.h"
#include "kit/widgets/Widget.h"

namespace kit {

using engine::Rect;
using engine::SceneObject;
using engine::Vec2;

HitMap::HitMap() {
    for (const UiRoot* root : UiRoot::All()) {
        for (const Placement& placement : DrawOrder(root->Node())) {
            SceneObject& node = *placement.node;
            if (placement.overContent || !TakesPointer(node)) continue;
            const auto onScreen = [&, rect = HitRect(node)](Pivot point) {
                return root->WorldToScreen(node.TransformPoint({PointOf(rect, point), 0}));
            };
            const Vec2 corner = onScreen(Pivot::bottomLeft);
            areas_.push_back({&node, root->ScreenClip(placement), corner,
                              onScreen(Pivot::bottomRight) - corner, onScreen(Pivot::topLeft) - corner});
        }
    }
}

engine::Ref<SceneObject> HitMap::At(Vec2 screenPoint) const {
    const auto hit = std::find_if(areas_.rbegin(), areas_.rend(),
                                  [&](const Area& area) { return area.Contains(screenPoint); });
    return hit == areas_.rend() ? nullptr : hit->node;
}

bool HitMap::Area::Contains(Vec2 screenPoint) const {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // The offset is solved in units of the two sides, so a turned or mirrored rectangle needs no
    // case of its own. With across (4, 0), up (0, 2) and offset (2, 1), both crosses are 4 and
    // size is 8, giving (0.5, 0.5), inside. A size of 0 is a collapsed rectangle.
    const float size = cross(across, up);
    if (size == 0 || !clip.Contains(screenPoint)) return false;
    const Vec2 offset = screenPoint - corner;
    return Rect{0, 0, 1, 1}.Contains(Vec2(cross(offset, up), cross(across, offset)) / size);
}

bool TakesPointer(const SceneObject& node) {
    if (const Widget* widget = node.GetComponent<Widget>();
        widget && widget->Input() != InputMode::automatic) {
        // An explicit mode overrules the handlers: unless it is block, the object takes nothing.
        return widget->Input() == InputMode::block;
    }
    return !HandlersOf(node).empty() || node.GetComponent<ScrollView>();
}

std::vector<PointerHandler*> HandlersOf(const SceneObject& node) {
    std::vector<PointerHandler*> handlers;
    for (const auto& component : node.ComponentList()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && (component->Enabled() || handler->ListensWhileDisabled())) handlers.push_back(handler);
    }
    return handlers;
}

}  // namespace kit
