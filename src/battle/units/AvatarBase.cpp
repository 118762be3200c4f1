/*
 * Builds a battle unit and ties together its scene object, its record, its components and the
 * units it has summoned. AvatarFactory picks the class, and Initialize fills it in a fixed order
 * and reports it to AvatarManager at the end. A transform event later runs OnSpirit, which fetches
 * the view components again, since they are cached. Summons are kept in lists by effect name, and
 * removing one goes through RemoveSummonAvatarFromDictListByAvatar, which takes it off its list
 * before it may kill it.
 */
#include "battle/units/AvatarBase.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/scene/view/AvatarViewBehaviour.h"
#include "battle/scene/view/PhysicsBehaviour.h"
#include "battle/scene/view/ShadowBehaviour.h"
#include "battle/units/AvatarKinds.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentState.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "player/model/PlayerLocal.h"
#include "player/records/HeroInstInfo.h"

namespace Tavrin {
namespace {

// Added to the agent's radius, so that the trigger reaches a little beyond the unit's body.
constexpr float kTriggerMargin = 0.2f;
constexpr engine::Vec3 kTriggerCentre{0, 0.7f, 0};

AvatarPtr MakeOfKind(eAvatarType type) {
    switch (type) {
        case eAvatarType::building:
        case eAvatarType::monster: return std::make_shared<AvatarMonster>();
        case eAvatarType::npc: return std::make_shared<AvatarNPC>();
        case eAvatarType::item: return std::make_shared<AvatarItem>();
        case eAvatarType::trap: return std::make_shared<AvatarTrap>();
        case eAvatarType::hero: return std::make_shared<AvatarHero>();
        case eAvatarType::heroremote: return std::make_shared<AvatarHeroRemote>();
        default: return nullptr;
    }
}

void KillSummon(AvatarBase& summon) {
    // A summon without an owner object is left as it is.
    if (summon.Owner()) summon.GetStateComponent()->ChangeAvatarStateToDead(false);
}

}  // namespace

AvatarBase::AvatarBase() = default;
AvatarBase::~AvatarBase() = default;

AvatarPtr AvatarBase::AvatarFactory(engine::SceneObject* owner, std::shared_ptr<AvatarInfo> info,
                                    const AvatarInstInfo& instInfo) {
    // Read first, because info is moved into the unit below.
    const eAvatarType type = info->eType();
    const AvatarPtr unit = MakeOfKind(type);
    if (!unit) {
        DebugManager::LogError("AvatarBase::AvatarFactory: " + base::EnumName(type) + " is not defined.");
        return nullptr;
    }
    unit->Initialize(owner, std::move(info), instInfo, type);
    // Initialize can already have ended the unit's life, so its validity is tested before it is
    // handed out. The caller gets null in that case, as it does for a type without a class.
    if (IsValid(unit.get())) return unit;

    // It was born without hit points and is recycled already, before its view could take charge of it.
    unit->OnDestroy();
    return nullptr;
}

// Compares in lower case, so "Hero" finds the type named "hero". The marker end is never returned,
// and an unknown text is logged and gives start.
eAvatarType AvatarBase::CastToAvatarType(std::string_view text) {
    const std::string name = base::ToLower(text);
    for (const eAvatarType type : base::EnumValues<eAvatarType>()) {
        if (type != eAvatarType::end && base::EnumName(type) == name) return type;
    }
    DebugManager::LogError("AvatarBase::CastToAvatarType: avatar type is undefined : " + std::string(text));
    return eAvatarType::start;
}

bool AvatarBase::IsNormalMonsterType(std::string_view subType) {
    constexpr std::string_view kSpecial[] = {"core", "supercore", "boss", "superboss", "guildpet"};
    // The match is exact, so a subtype that is not listed, an empty one included, counts as
    // normal.
    return std::ranges::count(kSpecial, subType) == 0;
}

bool AvatarBase::NeedCreteComponent(eComponentType type) const {
    // This is a range in the order of the enum: a type declared between Inventory and Action is
    // included, and moving either end changes the set.
    return type >= eComponentType::Inventory && type <= eComponentType::Action;
}

void AvatarBase::Initialize(engine::SceneObject* owner, std::shared_ptr<AvatarInfo> info,
                            const AvatarInstInfo& instInfo, eAvatarType type) {
    owner_ = owner;
    data_ = std::move(info);
    instData_ = instInfo;
    type_ = type;
    subType_ = data_->subType();
    // One of the three conditions is enough to rule the unit out as an enemy.
    canBeEnemy_ = subType_ != base::EnumName(eHeroType::zs) && instData_.tab != AvatarInstInfo::kGhostTab &&
                  !data_->unbeatable();

    if (IsMonster()) ReadViewCone();
    BindCharacter();
    ResetBehaviourComponent();
    // The character and the view references are set by now, so components can use them while they
    // start. The listener below needs the event component and therefore has to wait until after
    // this call.
    components_.Initialize(this);
    if (IsHero()) {
        // The saved revive count is taken over only when there is a record under the hero's name;
        // otherwise reliveCount stays as it is.
        if (const auto saved = HeroInstInfo::byName(data_->name())) reliveCount = saved->ReliveCount();
    }
    GetEventComponent()->AddListener<eLocalEvent::transform>({this, &AvatarBase::OnSpirit});
    // Comes last, so that the manager receives a unit that is fully set up.
    AvatarManager::GetInstance().OnAvatarAdd(this);
}

void AvatarBase::BindCharacter() {
    if (IsMonster()) {
        ownerCharacter_ = std::make_shared<Npc>();
    } else if (IsLocalHero()) {
        ownerCharacter_ = std::make_shared<PlayerLocal>();
    } else {
        ownerCharacter_ = std::make_shared<Character>();
    }
    ownerCharacter_->Initialize(this);
}

// The cell is "angle|length|drawn".
void AvatarBase::ReadViewCone() {
    // Without a cell the cone keeps the values it has.
    if (data_->view().empty()) return;
    const std::vector<std::string> parts = base::Split(data_->view(), '|');
    // "90|5|1" gives an angle of 90, a length of 5 and a drawn cone. With fewer than three parts,
    // or an angle or length that is no number, nothing is assigned, so the cone is never half set.
    const bool whole = parts.size() >= 3;
    const auto angle = whole ? base::ParseFloat(parts[0]) : std::nullopt;
    const auto length = whole ? base::ParseFloat(parts[1]) : std::nullopt;
    if (!angle || !length) {
        DebugManager::LogError("bad view \"" + data_->view() + "\" of avatar " + data_->name());
        return;
    }
    viewAngle = *angle;
    viewLength = *length;
    enableShowView = base::ParseInt(parts[2]) == 1;
}

// Runs at the start and again after each change of form. A component that the object lacks leaves
// its reference null.
void AvatarBase::ResetBehaviourComponent() {
    if (!owner_) return;
    behaviour_ = owner_->GetComponent<AvatarBehaviour>();
    physicBehaviour = owner_->GetComponent<PhysicsBehaviour>();
    shadowBehaviour = owner_->GetComponent<ShadowBehaviour>();
    viewBehaviour = owner_->GetComponent<AvatarViewBehaviour>();
    AddForTrigger();
}

// Can be called repeatedly: the collider and the body are added only when absent, while radius and
// centre are set each time to follow the current agent.
void AvatarBase::AddForTrigger() {
    if (!owner_) return;
    sphereCollider = owner_->GetComponent<engine::SphereCollider>();
    if (!sphereCollider) {
        sphereCollider = owner_->AddComponent<engine::SphereCollider>();
        sphereCollider->isTrigger = true;
    }
    // An agent of radius 0.5 gives 0.7. Without an agent the margin alone remains.
    sphereCollider->radius = kTriggerMargin + (Agent() ? Agent()->Radius() : 0);
    sphereCollider->center = kTriggerCentre;

    if (!owner_->GetComponent<engine::Rigidbody>()) {
        const auto body = owner_->AddComponent<engine::Rigidbody>();
        // Without gravity and kinematic, the added body does not let the physics move the unit.
        body->useGravity = false;
        body->SetKinematic(true);
    }
}

void AvatarBase::OnSpirit(bool bEnter, Spirit* /*spirit*/) {
    // This has to reach the old view before the next line replaces behaviour_. The components come
    // last and so find the new references.
    if (behaviour_) behaviour_->SetAvatarScaleBase(1);
    ResetBehaviourComponent();
    components_.OnSpirit(bEnter);
}

void AvatarBase::CustomUpdate() {
    components_.CustomUpdate();
    timers.updateTimer();
}

void AvatarBase::PlayAnimation(const std::string& name) {
    if (name.empty()) return;
    // The animation is played by the action component, so a unit without one can only log the
    // request.
    if (ComponentAction* action = GetActionComponent()) {
        action->PlayAnimation(name, true);
    } else {
        DebugManager::LogError("cannot play animation for avatar who has no movement component.");
    }
}

std::string AvatarBase::AvatarName() const {
    return data_ ? data_->name() : "noname";
}

std::string AvatarBase::GetHeroTypeToString() const {
    return IsHero() ? base::EnumName(type_) : "";
}

bool AvatarBase::CanBlock(const AvatarBase* target) const {
    // The faction is asked last, and only for a building of another subtype.
    return IsBuilding() && subType_ != "xian" && !GetFactionComponent()->IsTeammate(target);
}

bool AvatarBase::IsDead() const {
    const ComponentState* state = GetStateComponent();
    // A unit without a state component counts as dead.
    return !state || state->GetAvatarState() == eAvatarState::Dead;
}

MovementAgent* AvatarBase::Agent() const {
    const ComponentAction* action = GetActionComponent();
    return action ? action->Agent() : nullptr;
}

bool AvatarBase::EnableAgentCollider() const {
    // Requires a unit that has an agent, as does the setter below; Agent() can be null.
    return Agent()->Enabled();
}

void AvatarBase::SetEnableAgentCollider(bool enabled) {
    Agent()->SetEnabled(enabled);
}

engine::Vec3 AvatarBase::position() const {
    // While the unit is valid its place is remembered at each call, so that afterwards the last
    // place read is still available. An invalid unit's owner_ is not touched.
    if (IsValid(this)) prevPos_ = owner_->Position();
    return prevPos_;
}

engine::Vec3 AvatarBase::hitPosition() const {
    // The node is searched for on first use and then kept. As long as it is not found, each call
    // searches again and the unit's own position stands in.
    if (!hitNode_ && owner_) hitNode_ = Utility::SearchSubObject(owner_, "targetSlot");
    return hitNode_ ? hitNode_->Position() : position();
}

engine::Vec3 AvatarBase::titlePosition() const {
    const engine::SceneObject* title = TitleNode();
    return title ? title->Position() : position();
}

engine::SceneObject* AvatarBase::TitleNode() const {
    if (!titleNode_ && owner_) titleNode_ = Utility::SearchHierarchyForBone(owner_, "title");
    return titleNode_;
}

void AvatarBase::AddSummonAvatarToDictList(const std::string& effectName, AvatarBase* unit) {
    // The list holds a shared pointer, so a listed summon stays alive until it is removed. Null is
    // ignored.
    if (unit) summons_[effectName].push_back(Hold(unit));
}

int AvatarBase::GetSumAvatarCountBySkillEffectName(const std::string& effectName) const {
    const auto* list = summons_.Find(effectName);
    // Counts what is listed, whether or not the units are still alive.
    return list ? static_cast<int>(list->size()) : 0;
}

std::vector<AvatarPtr> AvatarBase::GetAllSumAvatarList() const {
    std::vector<AvatarPtr> all;
    for (const auto& [effectName, list] : summons_) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void AvatarBase::RemoveFirstSummonAvatarFromDictList(const std::string& effectName, bool kill) {
    const auto* list = summons_.Find(effectName);
    // New summons go to the back, so the front is the one listed longest.
    if (list && !list->empty()) RemoveSummonAvatarFromDictListByAvatar(effectName, list->front().get(), kill);
}

void AvatarBase::RemoveSummonAvatarFromDictListByAvatar(const std::string& effectName, AvatarBase* unit,
                                                        bool kill) {
    auto* list = summons_.Find(effectName);
    if (!list) return;
    const auto found = std::ranges::find(*list, unit, &AvatarPtr::get);
    if (found == list->end()) return;

    // The death can change the lists, so it comes last.
    const AvatarPtr summon = std::move(*found);
    // The local summon now holds the unit, so erasing the emptied entry cannot destroy it before
    // the kill.
    list->erase(found);
    if (kill) KillSummon(*summon);
}

void AvatarBase::KillAllSummonAvatars(bool killByChangeSpirit) {
    // Removals and deaths change summons_, so the loop walks a copy, which also keeps the units
    // alive until the end.
    const auto snapshot = summons_;
    for (const auto& [effectName, list] : snapshot) {
        for (const AvatarPtr& summon : list) {
            // On a change of form, a summon that may not die with it stays alive and listed.
            if (killByChangeSpirit && !summon->cankillWhileMasterChangeSpirit) continue;
            // A summon that an earlier death has already taken off the list is not found, and the
            // call does nothing.
            RemoveSummonAvatarFromDictListByAvatar(effectName, summon.get(), true);
        }
    }
}

}  // namespace Tavrin
