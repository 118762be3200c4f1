/*
 * Puts a unit's model into an interface slot: CreateMesh empties the slot, loads the prefab under
 * it, then adapts the model in steps. The steps move its renderers to interface depths, start the
 * idle animation, set the stars and shrink two big machines. A null slot or a failed load ends the
 * work before these steps.
 */
#include "base/Text.h"
#include "battle/scene/view/StarAutoActiveBehaviour.h"
#include "core/util/CTools.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "kit/animation/SkeletonAnimation.h"
#include "ui/framework/widgets/UIRenderDepth.h"

namespace Tavrin {
namespace {

// Takes the model out of the battlefield's draw order and clipping, and gives it a depth in the screen.
void JoinInterface(engine::SceneObject& model, int depth) {
    for (const auto& renderer : model.GetComponentsInChildren<engine::Renderer>()) {
        renderer->sortingOrder = 0;
        renderer->OwnMaterial().SetVector(engine::property::kClipRange, engine::Vec4(0));
        // A skeletal renderer gets a depth one above the plain ones: for depth 10 it is given 11
        // and the others 10.
        if (renderer->GetComponent<kit::SkeletonAnimation>()) {
            renderer->Node().AddComponent<SkeletalUIRenderDepth>()->SetDepth(depth + 1);
        } else {
            renderer->Node().AddComponent<UIRenderDepth>()->SetDepth(depth);
        }
    }
}

void ShowStars(engine::SceneObject& model, const AvatarInfo& unit, int star) {
    // Heroes of purple or gold quality pass. eQuality runs in ascending order, so blue (3) and
    // everything below it returns here.
    if (unit.subType() != "yx" || static_cast<eQuality>(unit.quality()) <= eQuality::blue) return;
    if (const auto display = model.GetComponent<StarAutoActiveBehaviour>()) {
        display->SetStars(star);
    } else {
        engine::Log::Warning(base::Format("Prefab:{0} 没有组件StarAutoActiveBehaviour", unit.path()));
    }
}

// The sky lantern and the siege tower are too large for a slot.
void FitLargeMachine(engine::SceneObject& model, const std::string& name) {
    constexpr float kScale = 0.8f;
    constexpr float kTowerShift = 0.5f;
    if (name == "jinglan") model.SetLocalPosition({kTowerShift, 0, 0});
    // "jinglan" is both shifted and scaled, "kongmingdeng" just scaled.
    if (name == "jinglan" || name == "kongmingdeng") model.SetLocalScale(engine::Vec3(kScale));
}

}  // namespace

engine::Ref<engine::SceneObject> AvatarInfo::CreateMesh(engine::SceneObject* slot, int star,
                                                        int depth) const {
    if (!slot) return nullptr;
    // The old children go before the load, so a failed load does not bring the former content
    // back.
    for (const auto& child : slot->Children()) engine::Destroy(child);
    const auto model = CTools::loadPrefab("Prefab/" + path(), slot, true);
    if (!model) return nullptr;

    JoinInterface(*model, depth);
    // A model without a skeleton is accepted and is given no animation here.
    if (const auto skeleton = model->GetComponent<kit::SkeletonAnimation>())
        skeleton->SetAnimation("idle", true);
    ShowStars(*model, *this, star);
    FitLargeMachine(*model, name());
    return model;
}

}  // namespace Tavrin
