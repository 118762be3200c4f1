// What a unit's view does for the animation events of its model.

#include <array>
#include <filesystem>

#include "assets/QorvPathManager.h"
#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/camera/CameraAnimationBehaviour.h"
#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/effects/SkillSoundBehaviour.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/BakeMesh.h"
#include "battle/scene/view/ShadowBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentController.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/Skill.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"

namespace Tavrin {
namespace {

constexpr size_t kEffectNumbers = 7;
constexpr float kFallbackLiveTime = 30;
constexpr float kSoundGapSeconds = 0.4f;

// When the last hit sound and the last death sound of any unit played.
struct SoundTimes {
    // Starting at -1 puts the last sound more than one gap before time 0, so the first one is
    // heard even at the very start.
    float lasShoujiSoundTime = -1;
    float lasDieSoundTime = -1;
};

// A refused sound leaves `lastTime` alone, so the gap runs from the last sound that was let
// through: after one at 10.0, a request at 10.3 is refused and one at 10.5 passes.
bool TakeTurn(float& lastTime) {
    if (GameBehaviour::pvpTime() - lastTime < kSoundGapSeconds) return false;
    lastTime = GameBehaviour::pvpTime();
    return true;
}

// A crowd that is hit or dies together is heard once.
bool IsThrottled(const std::string& soundName) {
    SoundTimes& times = base::FirstUse<SoundTimes>();
    // The two kinds have separate clocks, so a hit sound does not silence a death sound. A name
    // with neither word is not throttled.
    if (base::Contains(soundName, "Shouji") && !TakeTurn(times.lasShoujiSoundTime)) return true;
    return base::Contains(soundName, "Die") && !TakeTurn(times.lasDieSoundTime);
}

// With no comma, `find` gives npos and the whole text is returned, so a bare path works as well as
// one followed by numbers.
std::string FirstPart(const std::string& text) {
    return text.substr(0, text.find(','));
}

std::string AssetName(const std::string& assetPath) {
    return std::filesystem::path(assetPath).stem().string();
}

// Cuts at the first dot of the whole path, not the last, so "fx/hit.prefab" becomes "fx/hit"
// before it is converted. Folder names therefore must not hold a dot.
std::string ResourcePath(const std::string& assetPath) {
    return QorvPathManager::AssetPathToResourcePath(assetPath.substr(0, assetPath.find('.')));
}

// All or nothing: a wrong number of parts or a single part that is not a number gives nullopt.
// Part 0 is the path, so number i comes from part i + 1, and parts 1 to 3 end up as the position,
// 4 to 7 as the rotation.
std::optional<std::array<float, kEffectNumbers>> ParsePose(const std::string& text) {
    const std::vector<std::string> parts = base::Split(text, ',');
    if (parts.size() != kEffectNumbers + 1) return std::nullopt;
    std::array<float, kEffectNumbers> numbers{};
    for (size_t i = 0; i < kEffectNumbers; ++i) {
        const std::optional<float> number = base::ParseFloat(parts[i + 1]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

// Null without a unit or a running skill. The raw pointer does not keep the skill alive, so use it
// at once and do not store it.
Skill* RunningSkill(const AvatarBase* unit) {
    return unit ? unit->GetSkillComponent()->GetUsingSkill().get() : nullptr;
}

}  // namespace

void AvatarBehaviour::Speed(float speed) {
    if (pAvatar_) pAvatar_->GetActionComponent()->SetAnimSubSpeedForAnimEvent(speed);
}

void AvatarBehaviour::Shadow() {
    if (const auto shadow = GetComponent<ShadowBehaviour>()) shadow->InvertShowShadow();
}

void AvatarBehaviour::Dissolve(float keepTime) {
    if (pAvatar_) StartRoutine(pAvatar_->Dissolve(keepTime));
}

void AvatarBehaviour::StartAnimEnd() {
    const AvatarPtr unit = pAvatar_;
    if (!unit || !unit->IsHero()) return;
    unit->GetSpiritComponent()->SetToDefaultSpirit();
    unit->GetCtrlComponent()->SetIsHeroPlayingInitAnim(false);
}

void AvatarBehaviour::StartAnimDialogue() {
    if (pAvatar_ && pAvatar_->IsLocalHero()) GameManager::LevelSys().CheckShowEnterDialogue();
}

void AvatarBehaviour::CamAnimStart() {
    if (pAvatar_) Messenger::Broadcast(Messenger::eEvent::camAnim, Avatar(), true);
}

// Unlike the start, the end is broadcast even when the unit is gone, and listeners then get null
// as the avatar.
void AvatarBehaviour::CamAnimEnd() {
    Messenger::Broadcast(Messenger::eEvent::camAnim, Avatar(), false);
}

void AvatarBehaviour::Effect(const std::string& text) {
    if (text.empty()) return DebugManager::LogWarning("Animation : Effect event :Path is not set");
    const auto pose = ParsePose(text);
    if (!pose) return DebugManager::LogError("Animation : Effect event :Path is error: " + text);
    const engine::Vec3 position{(*pose)[0], (*pose)[1], (*pose)[2]};
    const engine::Quat rotation{(*pose)[3], (*pose)[4], (*pose)[5], (*pose)[6]};
    const std::string name = AssetName(FirstPart(text));

    // The pose and the name are captured by copy, so the lambda does not lean on this method's
    // locals; the view itself is held only as a plain pointer.
    const auto bind = [=, this](engine::SceneObject* object) {
        if (!object) return DebugManager::LogWarning("Cannot play effect : " + name);
        const auto effect = object->GetOrAddComponent<EffectBehaviour>();
        // A template without a positive live time would give the effect no usable end, so it gets
        // the fallback of 30 and a warning that names it.
        if (effect->LiveTime <= 0) {
            effect->LiveTime = kFallbackLiveTime;
            DebugManager::LogWarning(
                "the effect prefab: " + name +
                " 's life time created by animation event should not less then or equal to 0");
        }
        effect->SetAvatar(this, position, rotation, avatarBaseScale_);
        // The skill is looked up when the template arrives. With none running, the effect still
        // plays but joins no skill's list.
        if (Skill* skill = RunningSkill(Avatar())) skill->AddEffectBehInThisSkillList(effect);
    };
    Utility::LoadPrefab(ResourcePath(FirstPart(text)), bind, engine::kZero, rotation);
}

void AvatarBehaviour::SoundClip(const std::string& text) {
    if (text.empty()) return DebugManager::LogWarning("Animation : SoundClip event : Path is not set");
    const std::string assetPath = FirstPart(text);
    // Checked before anything is loaded, so a throttled sound costs no instantiation. The turn is
    // used up here, whether or not the sound then arrives.
    if (IsThrottled(AssetName(assetPath))) return;

    // The sound may arrive after this method has returned, so the lambda holds a reference to the
    // unit and nothing of the view. If the unit or its skill is gone by then, the sound is simply
    // not recorded.
    const auto record = [unit = AvatarRef(pAvatar_)](engine::SceneObject* object) {
        Skill* skill = RunningSkill(unit.Get());
        if (!object || !skill) return;
        if (const auto sound = object->GetComponent<SkillSoundBehaviour>())
            skill->AddSkillSoundBehInThisSkillList(sound);
    };
    Utility::InstantiateSoundAsync(record, ResourcePath(assetPath), nullptr, engine::kZero, {});
}

void AvatarBehaviour::Shake(const std::string& text) {
    if (text.empty()) return DebugManager::LogWarning("Animation : Shake event :Path is not set");
    CameraAnimationBehaviour::Play(ResourcePath(FirstPart(text)));
}

void AvatarBehaviour::Blur(float gapTime, float durTime, float blurDurTime, engine::Color toC) {
    if (!bm_) {
        bm_ = Node().AddComponent<BakeMesh>();
        bm_->ownAvatar = pAvatar_;
    }
    // The blur component is made once and reused, but the model on show can change between two
    // blurs, so its source is set anew each time.
    bm_->bakeGo = GetActiveAvatarObject();
    bm_->StartBlur(gapTime, durTime, blurDurTime, toC);
}

}  // namespace Tavrin
