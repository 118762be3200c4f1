/*
 * Ties a scene object to the battle unit that it shows, from creation to destruction. Initialize
 * builds the unit, SetAvatar joins the two, and PostInit adds what the unit's kind calls for and
 * casts its first skills. CustomUpdate then steps the assists and the unit, OnLateUpdate keeps the
 * flat parts facing front, and OnCamAnim halts the unit during a camera animation. A cast can
 * destroy the unit and empty pAvatar_, so code that follows one tests pAvatar_ again.
 */
#include "battle/scene/view/AvatarBehaviour.h"

#include <ranges>

#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/effects/ParticleSystemAssist.h"
#include "battle/scene/effects/RenderOrder.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarViewBehaviour.h"
#include "battle/scene/view/ScaleBehaviourAssist.h"
#include "battle/scene/view/ShadowBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/physics/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "kit/widgets/Label.h"
#include "player/records/HeroInstInfo.h"

namespace Tavrin {
namespace {

constexpr float kTintDelay = 0.5f;
constexpr float kFadeInSeconds = 1;
constexpr float kObstacleSize = 0.5f;
constexpr float kTacticCardSeconds = 1;
constexpr float kGhostSeconds = 8;
constexpr float kLargestModelScale = 3;
// Units draw over buildings.
constexpr int kBuildingOrder = 0;
constexpr int kUnitOrder = 1;

}  // namespace

AvatarBase* AvatarBehaviour::GetAvatar(const engine::SceneObject* object) {
    if (!object) return nullptr;
    const auto view = object->GetComponent<AvatarBehaviour>();
    return view ? view->Avatar() : nullptr;
}

eAvatarType AvatarBehaviour::AvatarType() const {
    // `start` stands for a view without a unit.
    return pAvatar_ ? pAvatar_->type() : eAvatarType::start;
}

MovementAgent* AvatarBehaviour::GetMoveAgent() const {
    return pAvatar_ ? pAvatar_->Agent() : nullptr;
}

engine::Ref<engine::NavObstacle> AvatarBehaviour::GetActiveObstacle() const {
    return GetComponent<engine::NavObstacle>();
}

void AvatarBehaviour::OnWake() {
    // Both listeners are taken off again in OnDestroy.
    Messenger::AddListener(Messenger::eEvent::camAnim, this, &AvatarBehaviour::OnCamAnim);
    Node().AddMoveListener(turnListener_);
}

void AvatarBehaviour::Initialize(std::shared_ptr<AvatarInfo> info, const AvatarInstInfo& instInfo) {
    // The flag is set before the unit is built, so a second call does nothing even when the first
    // one got no unit.
    if (std::exchange(bInitialize_, true)) return;
    // Read before the factory is given the node. SetAvatarScaleBase multiplies this value, so a
    // scale applied earlier would count twice.
    transLocalScale_ = Node().LocalScale();
    SetAvatar(AvatarBase::AvatarFactory(&Node(), std::move(info), instInfo));
    PostInit();
}

void AvatarBehaviour::SetAvatar(AvatarPtr theAvatar) {
    if (!theAvatar || IsDestroyed()) return;
    pAvatar_ = std::move(theAvatar);
    AvatarBase& unit = *pAvatar_;
    Invoke(&AvatarBehaviour::InitColor, kTintDelay);

    if (unit.IsMonster()) {
        unit.viewBehaviour = Node().GetOrAddComponent<AvatarViewBehaviour>();
        unit.viewBehaviour->avatar = &unit;
    }

    // Despite its name, the column marks the monsters that have no shadow.
    const bool shadowless = unit.IsMonster() && unit.Data()->isShadowShow();
    // A shadowless monster gets no new shadow, but one that its object already carries is still
    // joined to the unit.
    unit.shadowBehaviour =
        shadowless ? GetComponent<ShadowBehaviour>() : Node().GetOrAddComponent<ShadowBehaviour>();
    if (unit.shadowBehaviour) unit.shadowBehaviour->myBaseAvatar = &unit;
}

void AvatarBehaviour::PostInit() {
    // Any of the casts below may destroy the unit, and this view with it.
    const AvatarPtr unit = pAvatar_;
    if (!unit) return;
    // `unit` stays set when a cast empties pAvatar_, so it cannot tell whether the unit survived.
    // The tests below therefore look at pAvatar_.
    ComponentSkill& skills = *unit->GetSkillComponent();

    if (unit->IsBoss()) AddBossAura();
    if (unit->IsRemoteHero() && GameManager::LevelSys().IsInstanceLevel()) {
        unit->GetActionComponent()->PlayAnimation(ComponentAction::animName_Start, true);
    }
    if (unit->IsBuilding()) AddObstacle();

    // The copy that HandOverToGhost spawns carries the ghost tab and takes this branch: it casts
    // the skill and spawns no further copy.
    if (unit->InstData().tab == AvatarInstInfo::kGhostTab) {
        skills.UseSkill(skills.GetDefaultSkillName());
        HideFirstModel();
    } else if (unit->IsHero() && unit->SubType() == base::EnumName(eHeroType::zs)) {
        HandOverToGhost();
    }
    if (pAvatar_) skills.UsePassiveSkill();
    if (!pAvatar_) return;

    Node().GetOrAddComponent<SortOrder>()->order = unit->IsBuilding() ? kBuildingOrder : kUnitOrder;
    ClearClipRange();
    if (unit->GetFactionComponent()->CurEFunction() != FactionInfo::eFaction::player) {
        StartRoutine(unit->onCreateEffect(kFadeInSeconds));
    }
    if (unit->IsHero()) CastTreasureSkill();
    // The treasure skill is a cast too, and LimitLife reads the unit without a test.
    if (pAvatar_) LimitLife();
}

void AvatarBehaviour::AddBossAura() {
    // The scale is copied into the callback, which then needs neither the view nor the unit when
    // it runs.
    const auto fitToUnit = [scale = pAvatar_->InstData().scale](EffectBehaviour* aura) {
        if (aura) aura->Node().SetLocalScale(engine::Vec3(scale));
    };
    Effect(fitToUnit, std::string(Utility::sParticlePrefabsPath) + "Common/Boss_texiao", "", 1, 0);
}

void AvatarBehaviour::AddObstacle() {
    const auto obstacle = Node().GetOrAddComponent<engine::NavObstacle>();
    obstacle->carving = true;
    obstacle->height = obstacle->radius = kObstacleSize;
}

// A tactic card's unit never fights: an invisible copy casts its skill, one level above the card's stars.
void AvatarBehaviour::HandOverToGhost() {
    const AvatarPtr card = pAvatar_;
    const std::string skill = card->GetSkillComponent()->GetDefaultSkillName();
    const auto ghostRow = AvatarInfo::GetInfo(AvatarInstInfo::kGhostTab, eAvatarType::monster);
    // Without a ghost row or a default skill nothing is cast, but the card is still hidden and
    // removed below.
    if (ghostRow && !skill.empty()) {
        AvatarInstInfo ghost = card->InstData().Clone();
        ghost.path = card->Data()->path();
        // A new list, not a cleared one: the pointer in the clone may still share the card's own
        // list, and clearing that would take the card's skills.
        ghost.skills = std::make_shared<AvatarInstInfo::SkillList>();
        ghost.skills->emplace_back(skill, ghost.star + 1);
        ghost.tab = AvatarInstInfo::kGhostTab;
        ghost.attInfo = MonsterAttrInfo::byName()[AvatarInstInfo::kGhostTab];

        // The copy has 8 seconds and the card 1, so the skill can run on after the card is gone.
        const auto limitLife = [](AvatarBase* spawned) {
            if (spawned) spawned->KillSelf(kGhostSeconds);
        };
        AvatarManager::GetInstance().SpawnAvatar(limitLife, Node().Position(), ghostRow, ghost);
    }
    card->KillSelf(kTacticCardSeconds);
    HideFirstModel();
}

void AvatarBehaviour::HideFirstModel() {
    CTools::showAll(InitAvatarObj_, false);
}

void AvatarBehaviour::CastTreasureSkill() {
    // A hero without a record here, or with an empty treasure skill, casts nothing.
    const auto owned = HeroInstInfo::byName(pAvatar_->Data()->name());
    if (owned && !owned->TreasureSkill().empty())
        pAvatar_->GetSkillComponent()->UseSkill(owned->TreasureSkill());
}

void AvatarBehaviour::LimitLife() {
    const AvatarPtr unit = pAvatar_;
    // A life time goes before the test of the lane: a unit with 5 seconds lives them out even in a
    // lane that is not enabled, while one with 0 is removed there at once.
    if (const int lifeTime = unit->Data()->lifeTime(); lifeTime > 0) {
        unit->KillSelf(lifeTime);
    } else if (!GameManager::LevelSys().isWayEnabled(unit->wayId())) {
        unit->KillSelf(0);
    }
}

void AvatarBehaviour::CustomUpdate() {
    if (!pAvatar_) return;
    // An assist may leave the list during its step.
    const auto assists = assistList;
    for (const auto& assist : assists | std::views::reverse) assist->CustomUpdate();
    pAvatar_->CustomUpdate();
    // Tested once, after the unit's first step. A model that grows later is left as it is.
    if (!std::exchange(scaleBugFix_, true)) FixOversizedModel();
}

void AvatarBehaviour::FixOversizedModel() {
    if (!pAvatar_ || !InitAvatarObj_ || InitAvatarObj_->LocalScale().x <= kLargestModelScale) return;
    const float scale = pAvatar_->InstData().scale;
    // With a model at scale 4, a unit scale of 1.5 gives 1.5, while one of 5 is itself too large
    // and gives 1. A model at exactly 3 is not touched.
    InitAvatarObj_->SetLocalScale(engine::Vec3(scale < kLargestModelScale ? scale : 1));
}

// Some effects turn a unit about the vertical. Its flat parts would then show edge-on, so they turn back.
void AvatarBehaviour::OnLateUpdate() {
    // The frame after a turn ends still has to run, to bring the parts back to no rotation. Only a
    // second straight frame may stop the updates.
    const bool wasTurned = std::exchange(turned_, Node().LocalRotation() != engine::Quat{});
    if (!turned_ && !wasTurned) {
        // Nothing to undo until the object turns. Reading its place makes its next change tell.
        (void)Node().Position();
        PauseLateUpdate();
        return;
    }

    // The parts are children of the node, so a turn of 40 degrees is met by -40 and they face as
    // before.
    const engine::Quat back = engine::Quat::Euler(0, -Node().LocalEulerAngles().y, 0);
    for (const auto& model : AvatarObjList_) {
        if (model) model->SetLocalRotation(back);
    }
    const auto shadow = GetComponent<ShadowBehaviour>();
    if (shadow && shadow->ShadowObj) shadow->ShadowObj->SetLocalRotation(back);
}

void AvatarBehaviour::OnCamAnim(AvatarBase* targetAvatar, bool pause) {
    const bool wasPaused = std::exchange(atBossPauseState_, pause);
    // The unit that the animation is about goes on moving. The pause is noted before this test,
    // for every view.
    if (!pAvatar_ || Avatar() == targetAvatar) return;

    MovementAgent& agent = *pAvatar_->Agent();
    agent.SetAnimEnable(!pause);
    // Only the change into a pause saves the agent's state. A repeated pause would save the agent
    // as disabled, and it would stay so after the end.
    if (pause && !wasPaused) {
        lastAgentEnable_ = agent.Enabled();
        agent.SetEnabled(false);
    } else if (!pause && wasPaused) {
        agent.SetEnabled(lastAgentEnable_);
    }
}

void AvatarBehaviour::SetAvatarScaleBase(float scale) {
    avatarBaseScale_ = scale;
    // Starts from the first scale, not the present one: calls with 2 and then 1.5 leave 1.5 times
    // the first scale, not 3 times.
    Node().SetLocalScale(scale * transLocalScale_);
    for (const auto& assist : residentEffectAssist_) Utility::ScaleParticle(assist, scale);
}

void AvatarBehaviour::DrawBar() {
    const auto camera = engine::Camera::Main();
    if (!pAvatar_ || !camera) return;
    const auto overlay = CTools::loadPrefab("Debug/UnitName", nullptr, false);
    const auto label = overlay->GetComponentInChildren<kit::Label>();
    const engine::Vec2 onScreen = camera->WorldToScreenPoint(Node().Position() + engine::kUp);
    label->SetText(pAvatar_->AvatarName());
    // Moves the origin from the corner of the screen to its centre: on a screen of 1920 by 1080,
    // the point (1200, 540) becomes (240, 0).
    label->Node().SetLocalPosition({onScreen - engine::Screen::Size() / 2.0f, 0});
    engine::Destroy(overlay);
}

void AvatarBehaviour::OnDestroy() {
    Node().RemoveMoveListener(turnListener_);
    // From here on the registry keeps the unit in memory for the rest of the frame.
    if (pAvatar_) pAvatar_->OnDestroy();
    // Emptied only after the unit's own OnDestroy has run. From here on Avatar() gives null, which
    // is how PostInit learns that a cast destroyed the unit.
    pAvatar_ = nullptr;

    if (const auto range = Node().Find("AttackRange")) {
        if (const auto renderer = range->GetComponent<engine::MeshRenderer>()) renderer->mesh = {};
    }
    ClearAvatarObject();
    // Ends the fade-in that PostInit may have started.
    StopAllRoutines();
    // Pairs with OnWake; without it the messenger would still hold a view that is gone.
    Messenger::RemoveListener(Messenger::eEvent::camAnim, this, &AvatarBehaviour::OnCamAnim);
}

}  // namespace Tavrin
