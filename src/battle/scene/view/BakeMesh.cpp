/*
 * Makes a trail of fading copies with a routine that, every gapTime seconds, copies each skeleton
 * found under bakeGo. StartBlur starts the routine and schedules StopBlur, which also runs when
 * the unit's transform event arrives. Stopping ends the making of copies; each image belongs to
 * its own motion, which fades it and then destroys it.
 */
#include "battle/scene/view/BakeMesh.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentEvent.h"
#include "engine/render/MeshRenderer.h"
#include "kit/animation/SkeletonAnimation.h"
#include "kit/tween/Motion.h"

namespace Tavrin {

void BakeMesh::OnStart() {
    // ownAvatar has to be set before the start, or a change of form will not stop the blur.
    if (ownAvatar)
        ownAvatar->GetEventComponent()->AddListener<eLocalEvent::transform>({this, &BakeMesh::OnSpirit});
}

void BakeMesh::OnDestroy() {
    if (ownAvatar) ownAvatar->GetEventComponent()->RemoveAllOf(*this);
}

void BakeMesh::OnSpirit(bool, Spirit*) {
    StopBlur();
}

void BakeMesh::StartBlur(float gapTime, float durTime, float blurDurTime, engine::Color toC) {
    StopBlur();
    blur_ = StartRoutine(CreateMesh(gapTime, durTime, toC));
    Invoke(&BakeMesh::StopBlur, blurDurTime);
}

void BakeMesh::StopBlur() {
    // Without this, the timer of a replaced blur would cut the new one short: after a 2-second
    // blur restarted at 1.5 seconds, the old stop would come half a second into the new one.
    CancelInvoke(&BakeMesh::StopBlur);
    blur_.Stop();
}

engine::Routine BakeMesh::CreateMesh(float gapTime, float durTime, engine::Color toC) {
    if (!bakeGo) co_return;
    const auto skeletons = bakeGo->GetComponentsInChildren<kit::SkeletonAnimation>();
    while (true) {
        // Each round gets a material of its own, shared by all images of that round. Rounds can
        // thus fade independently, while the parts of one copy fade together.
        const auto material = std::make_shared<engine::Material>("Tavrin/AvatarBlur");
        material->SetColor(engine::property::kColor, toC);
        for (const auto& skeleton : skeletons) {
            // The list is made once, so a skeleton may have been destroyed since.
            if (skeleton) LeaveImage(*skeleton, material, durTime);
        }
        co_await engine::Seconds(gapTime);
    }
}

void BakeMesh::LeaveImage(const kit::SkeletonAnimation& source, std::shared_ptr<engine::Material> material,
                          float durTime) {
    const engine::SceneObject& model = source.Node();
    const auto image = engine::SceneObject::Create(model.Name());
    // Inactive until the material and the frozen pose are in place, so that no half-made copy
    // shows.
    image->SetActive(false);
    image->SetLayer(model.Layer());
    image->SetPosition(model.Position());
    image->SetRotation(model.Rotation());
    // The image is given no parent, so its local scale must hold the whole world scale: a model
    // scaled 1.5 under a parent scaled 2 needs 3.
    image->SetLocalScale(model.WorldScale());
    image->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    image->AddComponent<kit::SkeletonAnimation>()->FreezeAs(source);
    image->SetActive(true);

    const engine::Color tint = material->GetColor(engine::property::kColor);
    const auto fade = [=](float alpha) {
        material->SetColor(engine::property::kColor, tint.WithAlpha(alpha));
    };
    kit::Motion::Value(*image, tint.a, 0, durTime, fade).OnComplete([image] { DestroyBlurObj(image); });
}

void BakeMesh::DestroyBlurObj(engine::SceneObject* image) {
    engine::Destroy(image);
}

}  // namespace Tavrin
