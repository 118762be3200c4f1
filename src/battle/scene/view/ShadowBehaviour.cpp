/*
 * Keeps a shadow object as a child of its own node and loads it when it is first needed. The calls
 * that show, hide, fade or scale the shadow pass through EnsureShadow, so they work before OnWake
 * and do nothing when the template cannot be loaded. OnUpdate then corrects only the height, while
 * a transform event leads to ResetShadow, which picks a new scale from the game data.
 */
#include "battle/scene/view/ShadowBehaviour.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/components/MovementAgent.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Fields.h"
#include "player/model/PlayerLocal.h"

namespace Tavrin {
namespace {

constexpr float kHeightAboveGround = 0.01f;
// The "size" of a form whose shadow has scale 1.
constexpr float kUnitSize = 0.4f;

}  // namespace

ENGINE_COMPONENT(ShadowBehaviour);

void ShadowBehaviour::Describe(engine::Fields& fields) {
    fields("scale", scale);
    fields.Asset("ShadowRes", ShadowRes, "template");
    fields.Optional("ShadowObj", ShadowObj);
}

void ShadowBehaviour::OnWake() {
    // EnsureShadow places only a shadow that it loads itself. One that came in through the
    // ShadowObj field is placed here.
    if (EnsureShadow()) Place();
}

void ShadowBehaviour::OnStart() {
    if (!myBaseAvatar) return;
    myBaseAvatar->GetEventComponent()->AddListenerEnd<eLocalEvent::transform>(
        {this, &ShadowBehaviour::ResetShadow});
}

void ShadowBehaviour::OnUpdate() {
    const MovementAgent* agent = myBaseAvatar ? myBaseAvatar->Agent() : nullptr;
    if (!agent || !EnsureShadow()) return;
    const engine::Vec3 position = ShadowObj->LocalPosition();
    // The agent's base offset is taken off again so that the shadow stays at ground level: with an
    // offset of 0.5 the local height is 0.01 - 0.5 = -0.49.
    const float y = kHeightAboveGround - agent->BaseOffset();
    if (position.y != y) ShadowObj->SetLocalPosition({position.x, y, position.z});
}

void ShadowBehaviour::OnDestroy() {
    engine::DestroyImmediate(ShadowObj);
}

bool ShadowBehaviour::EnsureShadow() {
    if (ShadowObj) return true;
    // The test below relies on the callback having run by the time LoadPrefab returns.
    Utility::LoadPrefab(ShadowRes, [this](engine::SceneObject* shadow) { ShadowObj = shadow; });
    if (!ShadowObj) return false;
    Place();
    return true;
}

void ShadowBehaviour::Place() {
    ShadowObj->SetParent(&Node(), engine::Keep::Local);
    ShadowObj->SetLayerOfTree(Node().Layer());
    ShadowObj->SetLocalPosition({0, kHeightAboveGround, 0});
    ShadowObj->SetLocalScale(engine::Vec3(scale));
}

engine::Ref<engine::Renderer> ShadowBehaviour::ShadowRenderer() {
    return EnsureShadow() ? ShadowObj->GetComponent<engine::Renderer>() : nullptr;
}

void ShadowBehaviour::InvertShowShadow() {
    if (const auto renderer = ShadowRenderer()) renderer->SetEnabled(!renderer->Enabled());
}

void ShadowBehaviour::TriggerShadow(bool isShadowShow) {
    if (const auto renderer = ShadowRenderer()) renderer->SetEnabled(isShadowShow);
}

void ShadowBehaviour::SetOpacity(float alpha) {
    if (const auto renderer = ShadowRenderer())
        renderer->OwnMaterial().SetFloat(engine::property::kAlpha, alpha);
}

// Leaves the field scale alone, so a shadow that is loaded again starts from that field.
void ShadowBehaviour::SetScale(float size) {
    if (EnsureShadow()) ShadowObj->SetLocalScale(engine::Vec3(size));
}

void ShadowBehaviour::ResetShadow(bool isSprit, Spirit*) {
    const ComponentSpirit* spirits = myBaseAvatar ? myBaseAvatar->GetSpiritComponent() : nullptr;
    if (isSprit && !spirits) return;
    GameDataManager& data = GameDataManager::GetInstance();
    const base::Json row = isSprit ? data.GetSpiritData(spirits->CurrentSpiritName())
                                   : data.GetHeroData(GameManager::LocalPlayer().GetAvatarId());
    // A size of 0.8 gives 0.8 / 0.4 = 2. Without a row the shadow keeps its scale.
    if (row) SetScale(row["size"].AsFloat() / kUnitSize);
}

}  // namespace Tavrin
