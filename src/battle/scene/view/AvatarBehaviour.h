#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "battle/units/AvatarRef.h"
#include "data/records/unit/UnitEnums.h"
#include "engine/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class MeshRenderer;
class NavObstacle;
class Renderer;
}  // namespace engine

namespace kit {
class SkeletonAnimation;
}

namespace Tavrin {

class AvatarBehaviourAssistBase;
class AvatarInfo;
class BakeMesh;
class Effect2dBehaviour;
class EffectBehaviour;
class MovementAgent;
class ParticleSystemAssist;
class Skill;
struct AvatarInstInfo;

// The scene side of a battle unit. It creates, ticks and ends the unit, holds its models, times its casts,
// and is its handle for everything that is shown.
class AvatarBehaviour : public engine::Behaviour {
public:
    using EffectCallback = base::Delegate<void(EffectBehaviour*)>;
    using Effect2dCallback = base::Delegate<void(Effect2dBehaviour*)>;
    using MeshRenderers = std::vector<engine::Ref<engine::MeshRenderer>>;

    // The kinds of rim light. Freeze outranks Super, and Super outranks Element.
    enum class RimType { Super, Freeze, Element };

    // The layer of units, their models and their effects.
    static constexpr const char* kLayer = "AvatarRender";

    // The unit of the view on that object, or null.
    static AvatarBase* GetAvatar(const engine::SceneObject* object);

    // Only the first call acts.
    void Initialize(std::shared_ptr<AvatarInfo> info, const AvatarInstInfo& instInfo);
    void SetAvatar(AvatarPtr theAvatar);
    // The start-up rules; they run again when the unit revives.
    void PostInit();
    void CustomUpdate();
    // Holds every unit but the target still while a camera animation plays.
    void OnCamAnim(AvatarBase* targetAvatar, bool pause);
    // A debugging aid: shows the unit's name above it for this frame.
    void DrawBar();

    // Null once the view is destroyed.
    AvatarBase* Avatar() const { return pAvatar_.get(); }
    eAvatarType AvatarType() const;
    MovementAgent* GetMoveAgent() const;
    engine::Ref<engine::NavObstacle> GetActiveObstacle() const;

    // A factor on the scale that the view began with.
    float avatarScaleBase() const { return avatarBaseScale_; }
    void SetAvatarScaleBase(float scale);

    // Models and their looks (AvatarBehaviourModels.cpp). One model shows at a time.
    void AddInitAvatarObj(engine::SceneObject* model);
    void AddAvatarObject(engine::SceneObject* model, bool bActive);
    // Hiding a model brings the first one back.
    void SetAvatarObjectActive(engine::SceneObject* model, bool bActive);
    void RemoveAvatarObj(engine::SceneObject* model);
    void ClearAvatarObject();
    // The view's own object when no model shows.
    engine::Ref<engine::SceneObject> GetActiveAvatarObject() const;
    void AddSkinMeshRender(const MeshRenderers& renderers);
    void AddSkinMeshRender(engine::MeshRenderer* renderer);

    // Tints the unit with its own colour, or else with its row's for its side.
    void InitColor();
    void SetColor(engine::Color color);
    void HitFlash(float fTime);
    void ShowFrenier(bool show, RimType type);
    void ClearClipRange();
    static void ClearClipRange(engine::Renderer* renderer);

    // The hit and end moments of the running cast (AvatarBehaviourCasts.cpp).
    void StartUseSkillTimer();
    // The cast is over, by whatever means.
    void OnCastEnded();
    void Hit();
    virtual void End();

    // What a model's animation events ask for (AvatarBehaviourEvents.cpp).
    void Speed(float speed);
    void Shadow();
    void Dissolve(float keepTime);
    void StartAnimEnd();
    void StartAnimDialogue();
    void CamAnimStart();
    void CamAnimEnd();
    // An asset path, a position and a quaternion: eight parts joined by ",".
    void Effect(const std::string& text);
    void SoundClip(const std::string& text);
    void Shake(const std::string& text);
    void Blur(float gapTime, float durTime, float blurDurTime, engine::Color toC);

    // Effects on the unit (AvatarBehaviourEffects.cpp). The callback gets null for a missing template, and a
    // live time of 0 keeps the template's.
    void Effect(EffectCallback callback, const std::string& sPath, const std::string& sBindSocket,
                float fScale, float liveTime);
    // A zero `orgin` stands for the unit's position.
    void Effect2d(Effect2dCallback callback, const std::string& sPath, engine::Vec3 orgin,
                  const std::string& obj, const std::string& bone, engine::Vec2 offset, float liveSeconds,
                  float scale, bool noAttached);

    std::vector<std::shared_ptr<AvatarBehaviourAssistBase>> assistList;

protected:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    // Tells that the unit's object has moved or turned, which ends the rest of the late update.
    struct TurnListener final : engine::MoveListener {
        explicit TurnListener(AvatarBehaviour& view) : view(view) {}
        void OnMoved(engine::SceneObject&) override { view.ResumeLateUpdate(); }
        AvatarBehaviour& view;
    };

    // The timing of one cast.
    struct CastTimer {
        engine::RoutineHandle routine;
        bool waitsForFire = false;
        bool castEnded = false;
        float rememberedTimeScale = 1;
        float fittedTimeScale = 1;
    };

    void AddBossAura();
    void AddObstacle();
    void HandOverToGhost();
    void HideFirstModel();
    void CastTreasureSkill();
    void LimitLife();
    void FixOversizedModel();

    void SetRendererFloat(std::string_view property, float value);
    engine::Routine TimeToFlash(float seconds);
    void ShowRimOver(RimType type);
    void HideRimUnder(RimType type);
    void SetFrenierType(RimType type);
    void SetFrienier(float power);
    engine::Routine Frenier();

    engine::Routine CheckSkillState(std::shared_ptr<Skill> skill, std::shared_ptr<CastTimer> timer);
    void FitAnimationTo(float coolDown, CastTimer& timer);
    void AbandonCastTimer();
    void ReportCutShortCast();

    AvatarPtr pAvatar_;
    bool bInitialize_ = false;
    float avatarBaseScale_ = 1;
    engine::Vec3 transLocalScale_ = engine::kOne;
    bool scaleBugFix_ = false;
    bool turned_ = false;
    TurnListener turnListener_{*this};
    bool lastAgentEnable_ = false;
    bool atBossPauseState_ = false;

    std::vector<engine::Ref<engine::SceneObject>> AvatarObjList_;
    engine::Ref<engine::SceneObject> InitAvatarObj_;
    MeshRenderers theRenderer_;
    engine::Ref<kit::SkeletonAnimation> skeletonAnim_;
    std::vector<engine::Ref<ParticleSystemAssist>> residentEffectAssist_;
    engine::Ref<BakeMesh> bm_;

    bool showFrenier_ = false;
    bool showingSuperFrenier_ = false;
    bool showingFreezeFrenier_ = false;
    bool showingFEFrenier_ = false;
    engine::RoutineHandle pulse_;

    // Set from the start of a cast's timer to the next End.
    bool ending_ = false;
    std::shared_ptr<CastTimer> castTimer_;
};

}  // namespace Tavrin
