// How a spirit's unit takes on its form and leaves it.
#include "base/FirstUse.h"
#include "battle/ai/ComponentAI.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/Spirit.h"

namespace Tavrin {
namespace {

// The spirit whose model is on its way in town, where only one loads at a time.
std::weak_ptr<Spirit>& LoadingSpirit() {
    // Holding it weakly frees the place by itself: when the spirit is destroyed mid-load,
    // expired() turns true and LoadSpiritObject can start the next one.
    return base::FirstUse<std::weak_ptr<Spirit>>();
}

bool IsInTown() {
    return GameManager::LevelSys().IsInTown();
}

}  // namespace

// Fails before anything is changed when the unit or the static data is absent. Otherwise the
// skills are switched at once, while the model may follow later through OnSpiritObjectLoaded, so
// true does not mean that the model is visible yet.
bool Spirit::Enter() {
    AvatarBase* unit = GetAvatar();
    if (!unit || !staticData_) {
        DebugManager::LogWarning(unit ? "Spirit data is null." : "Spirit avatar is null.");
        return false;
    }
    ComponentSkill& skills = *unit->GetSkillComponent();
    skills.LoadSpiritLearnedSkill();
    skills.LoadLearnedPSkill();

    // LoadModel may show an already loaded model before it returns, and OnSpiritObjectLoaded then
    // reads both loadingReplaced_ and loadingPath_, so both have to be set first.
    loadingReplaced_ = false;
    IsInSpirit = true;
    loadingPath_ = Utility::GetSpiritPrefabPath(staticData_["prefab"].AsString());
    LoadModel(spiritObject_, true);
    if (data_) spiritCD = static_cast<float>(data_["cooldown"].AsInt());

    skills.OnHittedEnd();
    unit->KillAllSummonAvatars(true);
    replacedSpiritName.clear();
    skills.ClearSkillEndKeepTimeInfo();
    if (unit->IsHero()) {
        unit->GetAIComponent()->UserData().LastMaxHPForChangeSpirit = unit->GetAttrComponent()->GetAttr("hp");
    }
    return true;
}

bool Spirit::Leave() {
    AvatarBase* unit = GetAvatar();
    // A dead unit keeps its form: nothing below runs, so IsInSpirit and the models stay as they
    // are.
    if (unit && unit->IsDead()) {
        unit->PlayAnimation(ComponentAction::animStateName_Die);
        return false;
    }
    // Done even for a unit that fails IsValid. An empty loadingPath_ no longer matches the path of
    // a load still under way, so its model is destroyed on arrival.
    loadingReplaced_ = IsInSpirit = false;
    loadingPath_.clear();
    if (!AvatarBase::IsValid(unit)) return false;

    // Read while replacedSpiritName is still set, since it is cleared before the broadcast that
    // needs the name being left.
    const std::string leftName = ActiveSpiritName();
    for (engine::SceneObject* model : {spiritObject_.Get(), replacedSpiritObject_.Get()}) {
        // Outside town the models are only switched off, which lets LoadModel show them again
        // without another load.
        if (model && IsInTown()) {
            unit->Behaviour()->RemoveAvatarObj(model);
        } else if (model) {
            unit->Behaviour()->SetAvatarObjectActive(model, false);
        }
    }
    ComponentSkill& skills = *unit->GetSkillComponent();
    skills.LoadLearnedSkill();
    skills.OnHittedEnd();
    unit->KillAllSummonAvatars(true);
    replacedSpiritName.clear();
    skills.RemoveAllEffetBySpiriteChange();

    unit->GetEventComponent()->Broadcast<eLocalEvent::transform>(false, this);
    if (unit->IsLocalHero()) Messenger::Broadcast(Messenger::eEvent::spiritevent, leftName, false);
    return true;
}

void Spirit::Replace(const std::string& name) {
    AvatarBase* unit = GetAvatar();
    if (!unit || name.empty() || name == replacedSpiritName) return;
    replacedSpiritName = name;
    unit->Agent()->SetAnimSpeed(1);
    unit->GetSkillComponent()->CancelSkill();
    unit->GetSkillComponent()->LoadSpiritLearnedSkill_dext();
    Messenger::Broadcast(Messenger::eEvent::spiritdext);

    loadingReplaced_ = true;
    loadingPath_ = Utility::GetAvatarPrefabPath("Avatar/" + name);
    LoadModel(replacedSpiritObject_, false);
}

// Works only when both models have been loaded, since it swaps them directly and never loads.
// While a first replacement is still loading it returns with nothing changed.
void Spirit::Resume() {
    AvatarBase* unit = GetAvatar();
    if (!AvatarBase::IsValid(unit) || replacedSpiritName.empty() || !spiritObject_ || !replacedSpiritObject_)
        return;
    replacedSpiritName.clear();
    unit->Agent()->SetAnimSpeed(1);
    SwapModels(*unit, replacedSpiritObject_, spiritObject_);

    ComponentSkill& skills = *unit->GetSkillComponent();
    skills.CancelSkill();
    skills.LoadSpiritLearnedSkill();
    skills.LoadLearnedPSkill();
    Messenger::Broadcast(Messenger::eEvent::spiritdext);
}

void Spirit::SwapModels(AvatarBase& unit, engine::SceneObject* hidden, engine::SceneObject* shown) {
    unit.Behaviour()->SetAvatarObjectActive(hidden, false);
    unit.Behaviour()->AddAvatarObject(shown, true);
    unit.ResetBehaviourComponent();
}

// Shows the wanted model at once when it has been loaded before.
void Spirit::LoadModel(engine::SceneObject* loaded, bool normalEnter) {
    // A copy, because loadingPath_ may name another model by the time this one arrives; comparing
    // the two tells a late arrival from a wanted one.
    const std::string path = loadingPath_;
    if (loaded) return OnSpiritObjectLoaded(loaded, path, normalEnter);
    if (IsInTown()) return LoadSpiritObject(path);
    // The weak pointer does not keep the spirit alive during the load. If the spirit is gone, the
    // model has no one to take it and is destroyed here.
    const auto onLoaded = [spirit = weak_from_this(), path, normalEnter](engine::SceneObject* model) {
        if (const auto self = spirit.lock()) return self->OnSpiritObjectLoaded(model, path, normalEnter);
        engine::Destroy(model);
    };
    Utility::InstantiateAvatarAsync(onLoaded, path, nullptr, engine::kZero, {});
}

void Spirit::LoadSpiritObject(const std::string& path) {
    if (!LoadingSpirit().expired()) return;
    LoadingSpirit() = weak_from_this();
    const auto onLoaded = [spirit = weak_from_this(), path](engine::SceneObject* model) {
        const auto self = spirit.lock();
        // Leaves LoadingSpirit alone: the weak pointer to the dead spirit has already expired, and
        // another spirit may have taken the place since.
        if (!self) return engine::Destroy(model);
        if (model) self->OnSpiritObjectLoaded(model, path, true);
        LoadingSpirit().reset();
    };
    Utility::InstantiateAsync(onLoaded, path, engine::kZero, {});
}

void Spirit::OnSpiritObjectLoaded(engine::SceneObject* model, const std::string& path, bool normalEnter) {
    AvatarBase* unit = GetAvatar();
    if (unit && !model) return DebugManager::LogWarning("Load Spirit failed.");
    // A model that is no longer wanted must not stay in the scene.
    if (!AvatarBase::IsValid(unit) || path != loadingPath_) return engine::Destroy(model);

    (loadingReplaced_ ? replacedSpiritObject_ : spiritObject_) = model;
    // Has to come before AddTopFlag, which takes the height from data_.
    data_ = GameDataManager::GetInstance().GetSpiritData(SpiritName);
    AddTopFlag(*model);
    SwapModels(*unit, loadingReplaced_ ? spiritObject_ : replacedSpiritObject_, model);
    if (!loadingReplaced_) AvatarShowAwake(Info.AwakeTimes, model);
    if (normalEnter) unit->GetEventComponent()->Broadcast<eLocalEvent::transform>(true, this);
}

// Marks the top of the model, where bars and names hang.
void Spirit::AddTopFlag(engine::SceneObject& model) {
    // A model shown again after an earlier entry still has its flag, so a second one is not added.
    if (model.Find("topFlag")) return;
    engine::SceneObject::Create("topFlag", &model)->SetLocalPosition({0, data_["height"].AsFloat(), 0});
}

// Awake times of 1 hide both the "Senior" bone and the "_s" parts, 2 show "Senior" only, and 3 or
// more show both.
void Spirit::AvatarShowAwake(int awakeTimes, engine::SceneObject* model) {
    if (!model) return;
    if (const auto senior = Utility::SearchHierarchyForBone(model, "Senior"))
        senior->SetActive(awakeTimes > 1);
    std::vector<engine::Ref<engine::SceneObject>> finest;
    Utility::SearchHierarchyForAllBone(model, "_s", finest);
    for (const auto& part : finest) part->SetActive(awakeTimes > 2);
}

}  // namespace Tavrin
