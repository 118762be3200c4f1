// The models of a unit's view, and the looks of their materials.

#include <algorithm>

#include "battle/scene/effects/ParticleSystemAssist.h"
#include "battle/scene/view/AnimationEventBehaviour.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/ShadowBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/DebugManager.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "kit/animation/SkeletonAnimation.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin {
namespace {

constexpr float kFlashBrightness = 2;
constexpr int kOpaque = 255;
constexpr float kRimStepSeconds = 0.05f;
constexpr float kRimPowerPerSecond = 0.7f;
constexpr float kRimOff = 1.1f;

template <class List, class Item>
bool Lists(const List& list, const Item* item) {
    return std::ranges::any_of(list, [item](const auto& listed) { return listed.Get() == item; });
}

// Alpha must be exactly 1, while the other channels need only be near it: a half-transparent white
// counts as a colour of its own.
bool IsWhite(engine::Color color) {
    return engine::Near({color.r, color.g, color.b}, engine::kOne) && color.a == 1;
}

// A unit of neither side gets an empty tint, which InitColor takes as leave the materials alone.
std::string TintOfSide(const AvatarBase& unit) {
    const FactionInfo::eFaction faction = unit.GetFactionComponent()->CurEFunction();
    if (faction == FactionInfo::eFaction::evil) return unit.Data()->monsterColor();
    return faction == FactionInfo::eFaction::player ? unit.Data()->playerColor() : "";
}

}  // namespace

void AvatarBehaviour::AddInitAvatarObj(engine::SceneObject* model) {
    if (!model) return;
    // The view takes over the model's place and facing before the model is added, because
    // SetAvatarObjectActive resets the model's local position and rotation. In the other order
    // they would be lost.
    Node().SetPosition(model->Position());
    Node().SetForward(model->Forward());
    Node().SetLocalPosition(model->LocalPosition());
    InitAvatarObj_ = model;
    AddAvatarObject(model, true);
}

void AvatarBehaviour::AddAvatarObject(engine::SceneObject* model, bool bActive) {
    // A model that is already listed is only shown or hidden, so adding it twice does not list it
    // twice.
    if (!model || Lists(AvatarObjList_, model)) return SetAvatarObjectActive(model, bActive);

    // A model is only a look: these belong on the view's object.
    engine::DestroyImmediate(model->GetComponent<engine::BoxCollider>());
    engine::DestroyImmediate(model->GetComponent<engine::NavAgent>());
    engine::DestroyImmediate(model->GetComponent<AvatarBehaviour>());
    engine::DestroyImmediate(model->GetComponent<ShadowBehaviour>());

    // The component may already be there from earlier use, so the owner is set on each adding, not
    // only when the component is new.
    model->GetOrAddComponent<AnimationEventBehaviour>()->OwnerBehaviour = this;
    AvatarObjList_.emplace_back(model);
    SetAvatarObjectActive(model, bActive);
    // This has to follow the call above, which makes the model a child of the view; before it, the
    // model's particles would not be under the node.
    residentEffectAssist_ = ParticleSystemAssist::AllUnder(Node());
}

void AvatarBehaviour::SetAvatarObjectActive(engine::SceneObject* model, bool bActive) {
    if (!model) return;
    theRenderer_ = model->GetComponents<engine::MeshRenderer>();
    // Renderers on the model's own object win; its children are searched only when it has none.
    if (theRenderer_.empty()) theRenderer_ = model->GetComponentsInChildren<engine::MeshRenderer>();

    // The one to show is left on, so that its routines and particles go on undisturbed.
    const engine::Ref<engine::SceneObject> shown = bActive ? model : InitAvatarObj_.Get();
    for (const auto& listed : AvatarObjList_) {
        if (!listed) DebugManager::LogWarning("avatar object is null.");
        if (listed.Get() != shown.Get()) CTools::showAll(listed, false);
    }

    // The local scale survives the move, while position and rotation are cleared, so the model
    // sits exactly on the view at its own size.
    model->SetParent(&Node(), engine::Keep::Local);
    model->SetLocalPosition(engine::kZero);
    model->SetLocalRotation({});
    // Runs after the change of parent, so that the newly attached model takes the view's layer
    // too.
    Node().SetLayerOfTree(Node().Layer());

    CTools::showAll(shown, true);
    // Follows the model on show. When it is null, CheckSkillState waits for the skill's hit time
    // instead of the "fire" event.
    skeletonAnim_ = shown ? shown->GetComponentInChildren<kit::SkeletonAnimation>() : nullptr;
}

void AvatarBehaviour::RemoveAvatarObj(engine::SceneObject* model) {
    if (!model) return;
    if (model == InitAvatarObj_.Get()) DebugManager::LogError("Error, don't remove init avatar object.");
    SetAvatarObjectActive(model, false);
    // Only a model that was listed is detached and handed to the cache, so a second removal of the
    // same model does not despawn it twice.
    if (!std::erase_if(AvatarObjList_, [model](const auto& listed) { return listed.Get() == model; })) return;
    model->SetParent(nullptr);
    CacheManager::GetInstance().Despawn(model);
}

void AvatarBehaviour::ClearAvatarObject() {
    // The list is emptied before the first despawn, so code that a despawn sets off finds no model
    // that is on its way out.
    for (const auto& model : std::exchange(AvatarObjList_, {})) CacheManager::GetInstance().Despawn(model);
}

engine::Ref<engine::SceneObject> AvatarBehaviour::GetActiveAvatarObject() const {
    for (const auto& model : AvatarObjList_) {
        if (model && model->ActiveSelf()) return model;
    }
    return &Node();
}

void AvatarBehaviour::AddSkinMeshRender(const MeshRenderers& renderers) {
    for (const auto& renderer : renderers) AddSkinMeshRender(renderer.Get());
}

void AvatarBehaviour::AddSkinMeshRender(engine::MeshRenderer* renderer) {
    // Skipping duplicates keeps each renderer from being written twice. SetAvatarObjectActive
    // replaces the whole list, so renderers added here last only until its next call with a model.
    if (renderer && !Lists(theRenderer_, renderer)) theRenderer_.emplace_back(renderer);
}

void AvatarBehaviour::InitColor() {
    if (!pAvatar_) return;
    engine::Color color = pAvatar_->InstData().color;
    // White stands for no colour of its own, and only then does the tint of the unit's side count.
    if (IsWhite(color)) {
        const std::string tint = TintOfSide(*pAvatar_);
        if (tint.empty()) return;
        color = Utility::String2Color32(tint, kOpaque);
    }
    // Goes through the renderers found under the view and writes their shared materials, whereas
    // SetColor writes the own materials of the listed renderers only.
    for (const auto& renderer : Node().GetComponentsInChildren<engine::Renderer>()) {
        renderer->SharedMaterial()->SetColor(engine::property::kPartColor, color);
    }
}

void AvatarBehaviour::SetColor(engine::Color color) {
    for (const auto& renderer : theRenderer_) {
        if (renderer) renderer->OwnMaterial().SetColor(engine::property::kPartColor, color);
    }
}

void AvatarBehaviour::SetRendererFloat(std::string_view property, float value) {
    for (const auto& renderer : theRenderer_) {
        if (renderer) renderer->OwnMaterial().SetFloat(property, value);
    }
}

void AvatarBehaviour::HitFlash(float fTime) {
    StartRoutine(TimeToFlash(fTime));
}

engine::Routine AvatarBehaviour::TimeToFlash(float seconds) {
    SetRendererFloat(engine::property::kFlash, kFlashBrightness);
    co_await engine::Seconds(seconds);
    SetRendererFloat(engine::property::kFlash, 1);
}

// Freeze outranks super, and super outranks element: a lower kind shown or hidden under a higher one
// changes nothing but its flag.
void AvatarBehaviour::ShowFrenier(bool show, RimType type) {
    // The flags come first, because both helpers read them to decide which kind wins. With Super
    // on and Freeze then shown and hidden, the Super flag is what brings its rim back.
    if (type == RimType::Super) showingSuperFrenier_ = show;
    if (type == RimType::Freeze) showingFreezeFrenier_ = show;
    if (type == RimType::Element) showingFEFrenier_ = show;
    if (show) {
        ShowRimOver(type);
    } else {
        HideRimUnder(type);
    }
}

void AvatarBehaviour::ShowRimOver(RimType type) {
    const bool freeze = showingFreezeFrenier_;
    const bool super = showingSuperFrenier_;
    if (type == RimType::Element && (freeze || super)) return;
    if (type == RimType::Super && freeze) return;
    SetFrenierType(type);
    showFrenier_ = true;
    // A pulse that is still running is kept and just shows the new kind. It also survives a hide
    // and a show that fall between two of its steps, since it tests `showFrenier_` only once a
    // step.
    if (!pulse_.IsRunning()) pulse_ = StartRoutine(Frenier());
}

void AvatarBehaviour::HideRimUnder(RimType type) {
    if (type == RimType::Freeze && showingSuperFrenier_) return SetFrenierType(RimType::Super);
    if (type == RimType::Super && showingFreezeFrenier_) return;
    if (type == RimType::Element && (showingSuperFrenier_ || showingFreezeFrenier_)) return;
    if (type != RimType::Element && showingFEFrenier_) return SetFrenierType(RimType::Element);
    // Reached only when no kind is flagged any more. The pulse notices at its next step, up to
    // 0.05 seconds later, and switches the rim off itself.
    showFrenier_ = false;
}

void AvatarBehaviour::SetFrenierType(RimType type) {
    // The enumerator's number goes to the material: Super is 0, Freeze 1 and Element 2. Reordering
    // RimType would change what is sent, and the order is not the ranking.
    SetRendererFloat("rimType", static_cast<float>(type));
}

void AvatarBehaviour::SetFrienier(float power) {
    SetRendererFloat("_rimPower", power);
}

// Swings the rim's power between 1 and 0 until no kind of rim light is wanted.
engine::Routine AvatarBehaviour::Frenier() {
    float power = 1;
    float direction = 1;
    while (showFrenier_) {
        SetFrienier(power);
        // Each step is 0.7 * 0.05 = 0.035, so power goes 1, 0.965, 0.93 and so on. After 29 steps
        // it is about -0.015, the direction flips and the next step climbs to 0.02. One sweep
        // takes roughly 1.45 seconds.
        power -= kRimPowerPerSecond * kRimStepSeconds * direction;
        if (power < 0 || power >= 1) direction = -direction;
        co_await engine::Seconds(kRimStepSeconds);
    }
    // The loop can stop at any point of the swing, so the power is set to 1.1, outside the swing's
    // range, and not left where it was.
    SetFrienier(kRimOff);
}

void AvatarBehaviour::ClearClipRange() {
    for (const auto& renderer : theRenderer_) ClearClipRange(renderer);
    for (const auto& particles : Node().GetComponentsInChildren<kit::ParticleSystem>()) {
        particles->SharedMaterial()->SetVector(engine::property::kClipRange, engine::Vec4(0));
    }
}

// Needs no view, so it also serves renderers that no view lists; null is ignored.
void AvatarBehaviour::ClearClipRange(engine::Renderer* renderer) {
    if (renderer) renderer->OwnMaterial().SetVector(engine::property::kClipRange, engine::Vec4(0));
}

}  // namespace Tavrin
