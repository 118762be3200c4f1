#include "engine/render/Camera.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/resources/Fields.h"
#include "engine/scene/RunningList.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

LayerMask MaskOf(const std::vector<std::string>& layers) {
    LayerMask mask = 0;
    for (const std::string& layer : layers) mask |= Layers::Mask(layer);
    return mask;
}

void CollectRenderers(const SceneObject& node, std::vector<Ref<Renderer>>& found) {
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.ComponentList()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (!renderer) continue;
        found.emplace_back(renderer);
        if (renderer->DrawsDescendants()) return;
    }
    for (const SceneObject* child : node.ChildList()) CollectRenderers(*child, found);
}

struct Queued {
    std::tuple<int, int, float> order;  // Sorting order, render queue, nearness.
    Renderer* renderer;
};

}  // namespace

ENGINE_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (Camera* camera : RunningList<Camera>::All()) {
        if (camera->Node().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

Ref<Camera> Camera::ForLayer(int layer) {
    Camera* topmost = nullptr;
    for (Camera* camera : RunningList<Camera>::All()) {
        if (camera->Sees(layer) && (!topmost || camera->depth >= topmost->depth)) topmost = camera;
    }
    return topmost;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = RunningList<Camera>::All();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::DrawAll(DrawList& frame, const std::function<void(const DrawList&)>& drawn) {
    frame.Clear();
    std::vector<Ref<Renderer>> renderers;
    for (const SceneObject* root : Scene::Get().Roots()) CollectRenderers(*root, renderers);
    const std::vector<Camera*> cameras = All();
    // A camera that clears hides what those before it drew.
    const auto lastClearing = std::ranges::find_if(cameras.rbegin(), cameras.rend(), &Camera::clears);
    const auto firstKept = lastClearing == cameras.rend() ? cameras.begin() : std::prev(lastClearing.base());
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        (*camera)->Draw(renderers, frame);
        if (drawn && camera >= firstKept) drawn(frame);
    }
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 view = Node().Rotation().Inverse() * (world - Node().Position());
    return {Vec2(view) * PixelsPerUnit() + Screen::Size() * 0.5f, view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 view((Vec2(screen) - Screen::Size() * 0.5f) / PixelsPerUnit(), screen.z);
    return Node().Position() + Node().Rotation() * view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return WorldToScreenPoint(world) / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(viewport * Vec3(Screen::Size(), 1));
}

Mat4 Camera::WorldToScreenMatrix() const {
    const Mat4 viewToScreen =
        ComposeMatrix({Screen::Size() * 0.5f, 0}, {}, {PixelsPerUnit(), PixelsPerUnit(), 1});
    return viewToScreen * Inverse(ComposeMatrix(Node().Position(), Node().Rotation(), kOne));
}

void Camera::SetFrozen(bool frozen) {
    frozen_ = frozen;
    frozenPicture_.reset();
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("fieldOfView", fieldOfView);
    fields("depth", depth);
    fields("layers", layers_);
    fields("hiddenLayers", hiddenLayers_);
    fields("clears", clears);
    fields("backgroundColor", backgroundColor);
}

void Camera::OnWake() {
    if (!layers_.empty()) cullingMask = MaskOf(layers_);
    cullingMask &= ~MaskOf(hiddenLayers_);
}

void Camera::OnEnable() {
    RunningList<Camera>::Join(this);
}

void Camera::OnDisable() {
    RunningList<Camera>::Leave(this);
}

float Camera::PixelsPerUnit() const {
    return Screen::Size().y / (2 * orthographicSize);
}

void Camera::Draw(const std::vector<Ref<Renderer>>& renderers, DrawList& frame) {
    if (clears) frame.Clear(backgroundColor);
    if (!frozen_) {
        DrawLive(renderers, frame);
        return;
    }
    if (!frozenPicture_) {
        frozenPicture_ = std::make_shared<DrawList>();
        DrawLive(renderers, *frozenPicture_);
    }
    frame.Append(*frozenPicture_);
}

void Camera::DrawLive(const std::vector<Ref<Renderer>>& renderers, DrawList& list) const {
    const Vec3 forward = Node().Forward();
    std::vector<Queued> queue;
    for (Renderer* renderer : renderers) {
        if (!renderer || !renderer->IsActiveAndEnabled()) continue;
        if (!Sees(renderer->Node().Layer())) continue;
        const float nearness = -Dot(renderer->Node().Position(), forward);
        queue.push_back(
            {{renderer->sortingOrder, renderer->SharedMaterial()->renderQueue, nearness}, renderer});
    }
    // Ties keep the order of the tree, so a later sibling is in front.
    std::ranges::stable_sort(queue, {}, &Queued::order);

    Canvas canvas(list, WorldToScreenMatrix(), Screen::Size());
    for (const Queued& queued : queue) queued.renderer->DrawOn(canvas);
}

}  // namespace engine
