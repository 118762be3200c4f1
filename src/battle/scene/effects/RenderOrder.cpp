/*
 * Four components that work independently and share no state. Three of them act on their own
 * object as it wakes or starts, and of these only RendParticleCheck goes on working each frame.
 * CheckPrefabCollider just answers a static query and changes nothing.
 */
#include "battle/scene/effects/RenderOrder.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Fields.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {
namespace {

constexpr float kProxyClip = -0.1f;

}  // namespace

ENGINE_COMPONENT(ChangeRenderQueue);
ENGINE_COMPONENT(SortOrder);
ENGINE_COMPONENT(RendParticleCheck);
ENGINE_COMPONENT(CheckPrefabCollider);

void ChangeRenderQueue::Describe(engine::Fields& fields) {
    fields("queue", queue);
}

void ChangeRenderQueue::OnWake() {
    if (const auto renderer = GetComponent<engine::Renderer>()) renderer->OwnMaterial().renderQueue = queue;
    engine::Destroy(this);
}

void SortOrder::Describe(engine::Fields& fields) {
    fields("order", order);
}

void SortOrder::OnStart() {
    for (const auto& renderer : Node().GetComponentsInChildren<engine::Renderer>()) {
        if (!renderer->GetComponent<kit::SkeletonAnimation>()) continue;
        // Order 5 lifts a renderer at 3 to 5 and leaves one at 8. An order of 0 or less is written
        // as it stands, so -2 puts both at -2.
        renderer->sortingOrder = order > 0 ? std::max(renderer->sortingOrder, order) : order;
    }
}

void RendParticleCheck::OnStart() {
    const auto effect = Node().Parent();
    const auto proxy = GetComponent<engine::MeshRenderer>();
    // Without a parent to show or a mesh to watch there is nothing to do, so the whole node goes,
    // not just this component.
    if (!effect || !proxy) return engine::Destroy(&Node());

    child_ = effect;
    // This node must leave the effect before the effect moves below it, or each would be the
    // other's parent.
    Node().SetParent(effect->Parent());
    effect->SetParent(&Node());
    proxy->OwnMaterial().SetFloat("_clip", kProxyClip);
    // Hidden to match the initial visible_ of false. OnUpdate acts only on a change, so the first
    // frame in which the mesh is seen switches the effect on.
    effect->SetActive(false);
}

void RendParticleCheck::OnUpdate() {
    if (!child_) return;
    const bool visible = GetComponent<engine::MeshRenderer>()->IsVisible();
    if (std::exchange(visible_, visible) != visible) child_->SetActive(visible);
}

std::vector<std::string> CheckPrefabCollider::CheckCollider(
    const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    std::vector<std::string> paths;
    for (const auto& object : objects) {
        if (!object) continue;
        for (const auto& collider : object->GetComponentsInChildren<engine::Collider>(true)) {
            // One entry for each collider, so a node with two is listed twice.
            paths.push_back(collider->Node().Path());
        }
    }
    return paths;
}

}  // namespace Tavrin
