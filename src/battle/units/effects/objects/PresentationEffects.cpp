/*
 * Shows or plays what accompanies an effect: flat and ordinary particles, sounds and ground
 * markers. Particle and sound cells are split once in the constructors, while the warning cell is
 * read at each start. The visible objects arrive through callbacks, which store a handle for the
 * end of the effect. Each end empties its handle before acting on it, so ending twice is harmless,
 * and particles with a live time of their own are left to run out. A sound keeps no handle and is
 * not stopped here.
 */
#include "battle/units/effects/objects/PresentationEffects.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/effects/CreateSector.h"
#include "battle/scene/effects/DamageWarning.h"
#include "battle/scene/effects/Effect2dBehaviour.h"
#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/level/LevelBehaviour.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/AvatarResAssist.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

using Settings = std::map<std::string, std::string>;

// Used when the effect has no positive duration of its own.
constexpr float kDefaultParticleSeconds = 10;
// The live time of a flat effect that stays until it is removed.
constexpr float kEndlessLiveTime = -1;
constexpr float kFullCircleDegrees = 360;
constexpr const char* kParticleFolder = "Prefab/Particle/";

// An absent key gives an empty string, so callers treat absent and empty settings alike.
std::string ValueOf(const Settings& settings, const std::string& key) {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
}

// The two sizes mean diameter and angle for "s", diameter alone for "c", and length and width for
// "r". Each case fills in both the visible marker and the data of the area, and the two must
// agree. An unknown letter changes neither.
void ShapeMarker(DamageWarning& area, const std::string& shape, float first, float second) {
    engine::SceneObject& marker = area.Node();
    if (shape == "s") {
        // Create takes a radius while the area keeps the diameter: sizes 6 and 90 give Create(3,
        // 90) and a diameter of 6.
        for (const auto& sector : marker.GetComponentsInChildren<CreateSector>())
            sector->Create(first / 2, second);
        area.warningTYpe = DamageWarning::WarningTYpe::Sector;
        area.diameter = first;
        area.angle = second;
    } else if (shape == "c") {
        marker.SetLocalScale({first, 1, first});
        for (const auto& renderer : marker.GetComponentsInChildren<engine::Renderer>()) {
            // A circle is the full angle, so the second size has no say here.
            renderer->OwnMaterial().SetFloat("_angle", kFullCircleDegrees);
        }
        area.warningTYpe = DamageWarning::WarningTYpe::Circle;
        area.diameter = first;
        area.angle = kFullCircleDegrees;
    } else if (shape == "r") {
        // Length runs along z and width along x: sizes 8 and 2 give the scale {2, 1, 8}.
        marker.SetLocalScale({second, 1, first});
        area.warningTYpe = DamageWarning::WarningTYpe::Rectangle;
        area.length = first;
        area.width = second;
    }
}

}  // namespace

SkillEffectParticle2d::SkillEffectParticle2d(SkillEffectBase& parent) : SkillEffectObject(parent) {
    for (const std::string& piece : base::Split(Row().getStrVal("particle"), '#')) {
        const std::vector<std::string> parts = base::Split(piece, '|');
        // The two bare words are stored with an empty value, so that contains() finds them.
        // "name|fx#scale|2#active" becomes name "fx", scale "2" and active "". Any other piece
        // without exactly two parts is logged and skipped, whereas a repeated key throws.
        if (parts.size() != 2 && piece != "active" && piece != "noAttached") {
            DebugManager::LogError("particle effect param incorrect.");
        } else if (!effectInfos_.emplace(parts[0], parts.size() == 2 ? parts[1] : "").second) {
            throw std::invalid_argument("the particle gives " + parts[0] + " twice");
        }
    }
    scale_ = base::ParseFloat(ValueOf(effectInfos_, "scale")).value_or(1);
    offset_ = {Offset("offsetx"), Offset("offsety")};
}

// An absent offset is a quiet 0, while one that does not parse is logged and also counts as 0.
float SkillEffectParticle2d::Offset(const std::string& key) const {
    if (!effectInfos_.contains(key)) return 0;
    const std::optional<float> offset = base::ParseFloat(effectInfos_.at(key));
    if (!offset) DebugManager::LogError("particle " + key + " of " + Row().name() + " is not a number");
    return offset.value_or(0);
}

void SkillEffectParticle2d::EffectStart() {
    AvatarBase& target = *Target();
    if (!AvatarBase::IsValid(&target)) return;
    // "name" and "active" work independently: a cell with only "active" spawns nothing and just
    // switches on the effects of the unit's model.
    if (effectInfos_.contains("name")) Show(target);
    if (!effectInfos_.contains("active")) return;
    if (const auto model = target.Owner()->GetComponentInChildren<AvatarResAssist>())
        model->SetSFXActive(true);
}

void SkillEffectParticle2d::Show(AvatarBase& target) {
    const std::string bone = ValueOf(effectInfos_, "bone");
    const std::string object = ValueOf(effectInfos_, "object");
    // The place of the cast is used only for an effect on the caster that names neither bone nor
    // object. Otherwise the effect starts from the target's present position.
    const bool atCastOrigin = bone.empty() && object.empty() && Parent().IsCaster();
    const engine::Vec3 origin = atCastOrigin ? Parent().casterData().skillOrginPos : target.position();
    const float seconds = Parent().DurTime() > 0 ? Parent().DurTime() : kDefaultParticleSeconds;
    // EffectEnd can remove the effect only once this callback has stored it.
    target.Behaviour()->Effect2d({this, [this](Effect2dBehaviour* effect) { effect_ = effect; }},
                                 Utility::sParticlePrefabsPath + effectInfos_.at("name"), origin, object,
                                 bone, offset_, seconds, scale_, effectInfos_.contains("noAttached"));
}

void SkillEffectParticle2d::EffectEnd(bool) {
    const auto effect = std::exchange(effect_, nullptr);
    // Only an endless effect is destroyed here; one with another live time may outlast the skill
    // effect.
    if (effect && effect->LiveTime == kEndlessLiveTime) effect->DoDestroy();
}

SkillEffectSoundPlayerObj::SkillEffectSoundPlayerObj(SkillEffectBase& parent)
    : SkillEffectObject(parent), paths_(base::Split(Row().getStrVal("sound"), '#')) {}

void SkillEffectSoundPlayerObj::EffectStart() {
    if (Parent().sameEffectDisableThisFlag()) return;
    // The index must stay below the size: three paths call Range(0, 3) and may give 0 to 2.
    const std::string& path = paths_[engine::SoundRandom::Range(0, static_cast<int>(paths_.size()))];
    if (path.empty()) return DebugManager::LogError("error sound data: " + Row().getStrVal("sound"));
    // The path is captured by value because the callback may run after this method has returned.
    const auto onMade = [path](engine::SceneObject* sound) {
        if (!sound) DebugManager::LogError("create sound prefab failed: " + path);
    };
    Utility::InstantiateSoundAsync(onMade, path, nullptr, engine::kZero, {});
}

SkillEffectParticle::SkillEffectParticle(SkillEffectBase& parent) : SkillEffectObject(parent) {
    std::vector<std::string> pieces = base::Split(Row().getStrVal("particle"), '#');
    // Settings beyond the first count only when there are exactly two pieces. Three pieces shrink
    // to the first one, and resizing an empty list leaves a single empty piece, which the loop
    // drops.
    if (pieces.size() != 2) pieces.resize(1);
    for (const std::string& piece : pieces) {
        const std::vector<std::string> parts = base::Split(piece, '|');
        if (parts.size() == 2) effectInfos_.emplace(parts[0], parts[1]);
    }
}

void SkillEffectParticle::EffectStart() {
    // Reset first, because a flag left from an earlier end would make OnEffectLoaded despawn the
    // new particle.
    ended_ = false;
    if (TakeOverRunningEffect() || !effectInfos_.contains("name") || !Target()->Behaviour()) return;
    Target()->Behaviour()->Effect({this, &SkillEffectParticle::OnEffectLoaded},
                                  kParticleFolder + effectInfos_.at("name"), ValueOf(effectInfos_, "socket"),
                                  base::ParseFloat(ValueOf(effectInfos_, "scale")).value_or(1), 0);
}

// Moves the handle from an older effect of the same name, so the particle carries on without a
// second load. The older one is left with null, and its own end can no longer despawn what this
// one now shows. An older effect still waiting for its load holds no handle and is passed over.
bool SkillEffectParticle::TakeOverRunningEffect() {
    const ComponentSkill& skills = *Target()->GetSkillComponent();
    for (const auto& older : skills.GetSameNameEffects(Parent().skillEffectName(), &Parent())) {
        auto* other = dynamic_cast<SkillEffectParticle*>(older->GetEffectObject(eSkillEffectType::particle));
        if (other && other->effect_) {
            effect_ = std::exchange(other->effect_, nullptr);
            return true;
        }
    }
    return false;
}

// The load may finish after the effect has ended. The particle then goes straight back to the
// cache, since no later end would remove it.
void SkillEffectParticle::OnEffectLoaded(EffectBehaviour* effect) {
    if (!ended_) {
        effect_ = effect;
    } else if (effect) {
        CacheManager::GetInstance().Despawn(&effect->Node());
    }
}

// One with a live time runs out by itself.
void SkillEffectParticle::EffectEnd(bool) {
    // Set even when no particle has arrived yet, so that a load still under way is despawned on
    // arrival.
    ended_ = true;
    const auto effect = std::exchange(effect_, nullptr);
    if (effect && effect->LiveTime == 0) CacheManager::GetInstance().Despawn(&effect->Node());
}

void SkillEffectParticle::OnOwnerAvatarSpiritEvent(bool bEnter) {
    if (bEnter && effect_) effect_->ResetBandin();
}

// Reads "hand|ring#c,4,0" as the template "ring" on the socket "hand", shaped as a circle of
// diameter 4. All three shape values are required, even for a circle, which ignores the last.
void SkillEffectWarning::EffectStart() {
    const std::vector<std::string> parts = base::Split(Row().getStrVal("warning"), '#');
    if (parts.size() != 2) return DebugManager::LogError("tishi (data) of excel is error");
    const std::vector<std::string> names = base::Split(parts[0], '|');
    const std::vector<std::string> shape = base::Split(parts[1], ',');
    if (shape.size() != 3) return DebugManager::LogError("tishi size (data) of excel is error");

    // The template arrives within this call.
    Utility::LoadPrefab(kParticleFolder + names.back(), [&](engine::SceneObject* marker) {
        if (!marker) return;
        area_ = marker->GetOrAddComponent<DamageWarning>();
        // A size that does not parse counts as 0.
        ShapeMarker(*area_, shape[0], base::ParseFloat(shape[1]).value_or(0),
                    base::ParseFloat(shape[2]).value_or(0));
        Place(*marker, names.size() > 1 ? names.front() : "");
        // Comes after shaping and placing, so the level is given a finished area.
        if (const auto& level = GameManager::GetInstance().LevelB) level->RefreshWarningArea(area_);
    });
}

void SkillEffectWarning::Place(engine::SceneObject& marker, const std::string& socketName) const {
    const EffectCasterData& cast = Parent().casterData();
    marker.SetPosition(cast.directCastPos);
    marker.SetForward(cast.skillForward);
    // If no socket is found, the marker keeps the position and direction of the cast and is not
    // attached.
    if (const auto socket = Utility::SearchSubObject(cast.directCastTrans, socketName))
        marker.SetParent(socket);
}

void SkillEffectWarning::EffectEnd(bool) {
    const auto area = std::exchange(area_, nullptr);
    if (!area) return;
    // The level forgets the area before its node goes back to the cache, so it does not keep an
    // area whose node is despawned.
    if (const auto& level = GameManager::GetInstance().LevelB) level->RemoveWarningArea(area);
    CacheManager::GetInstance().Despawn(&area->Node());
}

}  // namespace Tavrin
