/*
 * Puts unit models below a node. LoadAvatarPrefab requests its model in OnWake and finishes the
 * setup in OnModelLoaded, while SelectHeroBehaviour is handed a finished model and tracks whether
 * its slot is taken.
 */
#include "battle/scene/view/model/ModelSlots.h"

#include "battle/scene/view/ShadowBehaviour.h"
#include "core/util/Utility.h"
#include "engine/resources/Fields.h"
#include "ui/framework/animation/FigureAnimations.h"

namespace Tavrin {
namespace {

constexpr float kShadowScale = 3;

}  // namespace

ENGINE_COMPONENT(LoadAvatarPrefab);
ENGINE_COMPONENT(SelectHeroBehaviour);

void LoadAvatarPrefab::Describe(engine::Fields& fields) {
    fields("AvatarPrefabName", AvatarPrefabName);
    fields("DefaultPlayUIAnim", DefaultPlayUIAnim);
}

void LoadAvatarPrefab::OnWake() {
    Utility::InstantiateAvatarAsync({this, &LoadAvatarPrefab::OnModelLoaded},
                                    Utility::GetAvatarPrefabPath("Avatar/" + AvatarPrefabName), nullptr,
                                    engine::kZero, {});
}

void LoadAvatarPrefab::OnModelLoaded(engine::SceneObject* model) {
    if (!model) return;
    AvatarObj_ = model;
    model->SetParent(&Node(), engine::Keep::Local);
    model->SetLocalRotation({});
    // A model that already has a shadow component keeps it; SetScale loads the shadow object if
    // there is none yet.
    model->GetOrAddComponent<ShadowBehaviour>()->SetScale(kShadowScale);
    // The field of the same name hides the type here, hence the namespace.
    if (DefaultPlayUIAnim) model->AddComponent<Tavrin::DefaultPlayUIAnim>();
}

void SelectHeroBehaviour::SetAvatar(engine::SceneObject* model) {
    IsFree_ = !model;
    // Null empties the slot and destroys the model it held.
    if (!model) return engine::DestroyImmediate(AvatarOwner_);
    AvatarOwner_ = model;
    model->SetParent(&Node());
    model->SetLocalPosition(engine::kZero);
}

}  // namespace Tavrin
