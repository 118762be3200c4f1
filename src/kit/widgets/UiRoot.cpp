/*
 * Keeps a root's scale matched to its camera and draws the tree below it. Enabling and every
 * update refit the scale, while Draw walks the placements that DrawOrder gives and sets up the
 * canvas afresh for each thing drawn. Fitting and the conversions between screen and world look
 * the camera up through Camera() at each call, so they follow a change of camera or layer.
 */
#include "kit/widgets/UiRoot.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/resources/Fields.h"
#include "engine/scene/RunningList.h"
#include "kit/input/Pointer.h"
#include "kit/widgets/DrawOrder.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Widget.h"

namespace kit {

using engine::Canvas;
using engine::Ref;
using engine::Screen;
using engine::Vec2;
using engine::Vec3;

ENGINE_COMPONENT(UiRoot);

namespace {

// Gives the canvas the object's opacity, clip and space.
void Enter(Canvas& canvas, const Placement& placement) {
    canvas.Fade(placement.opacity);
    if (placement.worldClip) {
        // The clip is in world space, so it is set under an identity transform, before the
        // object's own matrix replaces that.
        canvas.SetTransform(engine::Mat4(1));
        canvas.ClipTo(*placement.worldClip);
    }
    engine::Mat4 toWorld = placement.node->WorldMatrix();
    // Column 3 holds the translation: the drawing shifts down in world units, while the node and
    // the clip stay where they are.
    toWorld[3].y -= placement.sink;
    canvas.SetTransform(toWorld);
}

void DrawComponent(Canvas& canvas, const Placement& placement, engine::Component& component) {
    const auto* widget = dynamic_cast<const Widget*>(&component);
    auto* renderer = widget ? nullptr : dynamic_cast<engine::Renderer*>(&component);
    // A renderer that draws its own descendants, as a UiRoot does, is passed over, so a root never
    // draws itself again from within its own Draw.
    if (!widget && (!renderer || renderer->DrawsDescendants())) return;

    const Canvas::Saved saved(canvas);
    Enter(canvas, placement);
    if (widget) {
        canvas.SetLook({.brightness = placement.brightness, .gray = placement.gray || widget->Gray()});
        widget->Draw(canvas);
    } else {
        renderer->DrawOn(canvas);
    }
}

}  // namespace

std::vector<Ref<UiRoot>> UiRoot::All() {
    const std::vector<UiRoot*>& running = engine::RunningList<UiRoot>::All();
    std::vector<Ref<UiRoot>> roots(running.begin(), running.end());
    // Camera depth counts before sortingOrder, so a root at depth 1 with order 0 comes after one
    // at depth 0 with order 5. A root without a camera counts as depth 0, and ties keep the order
    // of the running list.
    std::ranges::stable_sort(roots, {}, [](const UiRoot* root) {
        return std::pair(root->Camera() ? root->Camera()->depth : 0, root->sortingOrder);
    });
    return roots;
}

Ref<UiRoot> UiRoot::Of(const engine::SceneObject& node) {
    if (Ref<UiRoot> above = node.GetComponentInParent<UiRoot>()) return above;
    const std::vector<Ref<UiRoot>> roots = All();
    return roots.empty() ? nullptr : roots.front();
}

void UiRoot::Describe(engine::Fields& fields) {
    Renderer::Describe(fields);
    fields.Optional("camera", camera_);
    fields("manualHeight", manualHeight);
    fields("minimumHeight", minimumHeight);
    fields("maximumHeight", maximumHeight);
}

Ref<engine::Camera> UiRoot::Camera() const {
    return camera_ ? camera_ : engine::Camera::ForLayer(Node().Layer());
}

int UiRoot::ActiveHeight() const {
    // At least 1, because FitToCamera divides by it.
    return std::max(1, manualHeight);
}

Vec2 UiRoot::ViewSize() const {
    // On a 1920 by 1080 screen with a height of 720, the factor is 2/3 and the result 1280 by 720.
    return Screen::Size() * (ActiveHeight() / Screen::Size().y);
}

Vec3 UiRoot::ScreenToWorld(Vec2 screenPoint) const {
    const engine::Camera* camera = Camera();
    // With no camera the world's origin is the middle of the screen: on 1920 by 1080, the point
    // (960, 540) becomes (0, 0).
    const Vec2 world =
        camera ? Vec2(camera->ScreenToWorldPoint(screenPoint)) : screenPoint - Screen::Size() / 2.f;
    return {world, Node().Position().z};
}

Vec2 UiRoot::WorldToScreen(Vec3 worldPoint) const {
    const engine::Camera* camera = Camera();
    return camera ? Vec2(camera->WorldToScreenPoint(worldPoint)) : Vec2(worldPoint) + Screen::Size() / 2.f;
}

engine::Rect UiRoot::WorldRectToScreen(const engine::Rect& worldRect) const {
    return engine::Rect::FromCorners(WorldToScreen({worldRect.Min(), 0}),
                                     WorldToScreen({worldRect.Max(), 0}));
}

engine::Rect UiRoot::ScreenClip(const Placement& placement) const {
    const engine::Rect screen = engine::Rect::FromCorners({0, 0}, Screen::Size());
    return placement.worldClip ? WorldRectToScreen(*placement.worldClip).Intersection(screen) : screen;
}

void UiRoot::OnEnable() {
    engine::RunningList<UiRoot>::Join(this);
    Pointer::Get();
    // Fits at once, so that the scale does not wait for the first update.
    FitToCamera();
}

void UiRoot::OnDisable() {
    engine::RunningList<UiRoot>::Leave(this);
}

void UiRoot::Draw(Canvas& canvas) {
    for (const Placement& placement : DrawOrder(Node())) {
        if (placement.overContent) {
            const Canvas::Saved saved(canvas);
            Enter(canvas, placement);
            // A placement marked overContent must belong to a node with a Panel, since the result
            // is used unchecked.
            placement.node->GetComponent<Panel>()->DrawOverContent(canvas);
            continue;
        }
        for (const auto& component : placement.node->ComponentList()) {
            if (component->Enabled()) DrawComponent(canvas, placement, *component);
        }
    }
}

void UiRoot::FitToCamera() {
    const engine::Camera* camera = Camera();
    // An orthographic size is half the height in view. With a size of 1 and an active height of
    // 720, the scale is 2/720; with no camera on a screen 1080 high, it is 1.5.
    const float viewHeight = camera ? 2 * camera->orthographicSize : Screen::Size().y;
    const Vec3 scale(viewHeight / ActiveHeight());
    // This runs at every update, so the transform is written only when the scale changes.
    if (scale != Node().LocalScale()) Node().SetLocalScale(scale);
}

}  // namespace kit
