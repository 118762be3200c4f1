/*
 * Ties renderers to the UI: one component switches its renderer off while it is invisible, and two
 * set the draw order through a material's renderQueue. That order goes either into the renderer's
 * own material once, or into the shared materials below the object on each update, where it
 * reaches whatever else uses them.
 */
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
    // Either alpha at or below the threshold is enough to switch the renderer off, and it comes
    // back once both are above it.
    renderer->SetEnabled(FinalAlpha() > kInvisible && tintAlpha > kInvisible);
}

void SkeletalUIRenderDepth::OnEnable() {
    if (!GetComponent<kit::SkeletonAnimation>()) return engine::Log::Error("skeletonRenderer == null");
    // Called for its effect alone; the returned material is not used.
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

// A renderer always has a material; only a material may lack its shader.
void SetRenderQueue::OnStart() {
    // Collected once, so renderers added below the object later are not covered.
    for (const auto& renderer : Node().GetComponentsInChildren<engine::Renderer>())
        materials_.push_back(renderer->SharedMaterial());
}

// Every shader draws in the usual queue, so the offset counts from there.
void SetRenderQueue::OnUpdate() {
    for (const auto& held : materials_) {
        // The list does not keep the materials alive: one that is gone gives null here and is
        // passed over without a warning.
        const auto material = held.lock();
        if (material && material->shader.empty()) WarnMissing();
        if (material && !material->shader.empty())
            material->renderQueue = engine::Material::kDefaultQueue + offset_;
    }
}

void SetRenderQueue::WarnMissing() const {
    engine::Log::Warning("Game object: \"" + Node().Name() + "\" Material missing!");
}

}  // namespace Tavrin
