#include "kit/input/HitTest.h"

#include "kit/input/PointerHandler.h"
#include "kit/widgets/Bounds.h"
#include "kit/widgets/DrawOrder.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/UiRoot.h"
#include "kit/widgets/Widget.h"

namespace kit {

using engine::SceneObject;

namespace {

bool IsHit(const Placement& placement, engine::Vec2 worldPoint) {
    if (placement.overContent || (placement.worldClip && !placement.worldClip->Contains(worldPoint)))
        return false;
    const SceneObject& node = *placement.node;
    if (!TakesPointer(node)) return false;

    // Solved in the plane, since flat objects often have no depth scale to invert. At scale 0 nothing is
    // inside.
    const engine::Vec2 right(node.WorldMatrix()[0]);
    const engine::Vec2 up(node.WorldMatrix()[1]);
    const engine::Vec2 offset = worldPoint - engine::Vec2(node.Position());
    const auto cross = [](engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; };
    return HitRect(node).Contains(engine::Vec2(cross(offset, up), cross(right, offset)) / cross(right, up));
}

}  // namespace

engine::Ref<SceneObject> HitTest(engine::Vec2 screenPoint) {
    SceneObject* foremost = nullptr;
    for (const UiRoot* root : UiRoot::All()) {
        const engine::Vec2 worldPoint(root->ScreenToWorld(screenPoint));
        for (const Placement& placement : DrawOrder(root->Node())) {
            if (IsHit(placement, worldPoint)) foremost = placement.node;
        }
    }
    return foremost;
}

bool TakesPointer(const SceneObject& node) {
    if (const Widget* widget = node.GetComponent<Widget>();
        widget && widget->Input() != InputMode::automatic) {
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
