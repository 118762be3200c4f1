/*
 * Loads a ring or fan indicator once at the start, fits it to the unit's view length and angle,
 * and hangs it on the unit's own object. Attach collects the renderers, and OnUpdate then switches
 * them on or off from showView and the unit's enableShowView. viewRd_, the renderer on the
 * indicator's root, doubles as the sign that there is something to update.
 */
#include "battle/scene/view/AvatarViewBehaviour.h"

#include "battle/scene/effects/CreateSector.h"
#include "battle/units/AvatarBase.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "engine/render/MeshRenderer.h"

namespace Tavrin {
namespace {

constexpr float kFullCircleDegrees = 360;
constexpr const char* kRingTemplate = "Prefab/Particle/Common/Yujing_Yuanxing_Tishi";
constexpr const char* kFanTemplate = "Prefab/Particle/Common/Yujing_ShanXing_Tishi";

}  // namespace

void AvatarViewBehaviour::OnStart() {
    // A monster without sight of its own gets a ring of no size.
    if (!avatar) return;
    showView = avatar->IsMonster();

    // The comparison is exact: 360 gives the ring, while 359 already gives the fan.
    const bool allRound = avatar->viewAngle == kFullCircleDegrees;
    Utility::LoadPrefab(allRound ? kRingTemplate : kFanTemplate,
                        [this](engine::SceneObject* indicator) { viewTishi_ = indicator; });
    // The setup counts on the callback having run before LoadPrefab returns. An indicator that
    // came later would be neither sized nor attached.
    if (!viewTishi_) return;
    if (allRound) {
        SetUpRing();
    } else {
        SetUpFan();
    }
}

void AvatarViewBehaviour::SetUpFan() {
    const auto builders = viewTishi_->GetComponentsInChildren<CreateSector>();
    // Nothing else would ever remove it from the scene.
    if (builders.empty()) return engine::DestroyImmediate(viewTishi_);
    for (const auto& builder : builders) builder->Create(avatar->viewLength, avatar->viewAngle);
    Attach();
}

void AvatarViewBehaviour::SetUpRing() {
    // The length is a radius and the scale a width, so a viewLength of 3 gives a scale of 6.
    // Attach keeps the local values while it changes the parent and does not touch the scale, so
    // this one survives it.
    viewTishi_->SetLocalScale(engine::Vec3(2 * avatar->viewLength));
    Attach();
    if (!viewRd_) DebugManager::LogError("viewRd is null");
    for (const auto& renderer : subViewRds_) renderer->OwnMaterial().SetFloat("_angle", avatar->viewAngle);
    if (viewTishi_->ChildCount() == 0) DebugManager::LogError("viewTishi has no child");
}

void AvatarViewBehaviour::Attach() {
    viewTishi_->SetParent(&Node(), engine::Keep::Local);
    viewTishi_->SetLocalPosition(engine::kZero);
    viewTishi_->SetLocalRotation({});
    viewRd_ = viewTishi_->GetComponent<engine::MeshRenderer>();
    subViewRds_ = viewTishi_->GetComponentsInChildren<engine::MeshRenderer>();
}

void AvatarViewBehaviour::OnUpdate() {
    // Only the start makes the indicator, so a view without one has nothing to do from then on.
    if (!viewRd_) return PauseUpdate();
    // For a unit that is gone or is no monster, the renderers stay as they are.
    if (!avatar || !avatar->IsMonster()) return;
    const bool enableView = showView && avatar->enableShowView;
    for (const auto& renderer : subViewRds_) {
        if (renderer) renderer->SetEnabled(enableView);
    }
}

}  // namespace Tavrin
