#include "ui/framework/widgets/UIRenderDepth.h"

#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Fields.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {

namespace {

constexpr float kInvisible = 0.001f;

}  // namespace

ENGINE_COMPONENT(UIRenderDepth);
ENGINE_COMPONENT(SkeletalUIRenderDepth);
ENGINE_COMPONENT(UIRenderQueue);
ENGINE_COMPONENT(SetRenderQueue);

void UIRenderDepth::OnUpdate() {
    const auto renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    const float tintAlpha = renderer->SharedMaterial()->GetColor(engine::property::kTintColor).a;
    renderer->SetEnabled(FinalAlpha() > kInvisible && tintAlpha > kInvisible);
}

void SkeletalUIRenderDepth::OnEnable() {
    if (!GetComponent<kit::SkeletonAnimation>()) return engine::Log::Error("skeletonRenderer == null");
    GetComponent<engine::Renderer>()->OwnMaterial();
}

void UIRenderQueue::Describe(engine::Fields& fields) {
    fields("renderQueue", renderQueue_);
}

void UIRenderQueue::OnStart() {
    GetComponent<engine::Renderer>()->OwnMaterial().renderQueue = renderQueue_;
}

void SetRenderQueue::Describe(engine::Fields& fields) {
    fields("mRendererQueue", offset_);
}

void SetRenderQueue::OnStart() {
    for (const auto& renderer : Node().GetComponentsInChildren<engine::Renderer>())
        materials_.push_back(renderer->SharedMaterial());
}

void SetRenderQueue::OnUpdate() {
    for (const auto& held : materials_) {
        if (const auto material = held.lock())
            material->renderQueue = engine::Material::kDefaultQueue + offset_;
    }
}

}  // namespace Tavrin
