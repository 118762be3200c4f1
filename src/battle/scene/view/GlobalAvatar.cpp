/*
 * Listens for units that are added and removed, and hands out the global effects that fallen units
 * leave. A removal records an effect through CombatInstInfo and applies it at once; a later
 * arrival on the player's side receives the recorded ones through UseAllEffectOn. The flag
 * EffectOnGlobalAvatar decides between the heroes and the carrier, a unit that OnWake has spawned.
 * Create and Destroy manage the single instance, which sits on the GameBehaviour object.
 */
#include "battle/scene/view/GlobalAvatar.h"

#include "base/FirstUse.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/unit/AvatarInfo.h"

namespace Tavrin {
namespace {

using eFaction = FactionInfo::eFaction;

constexpr const char* kCarrierRow = "global";

engine::Ref<GlobalAvatar>& Instance() {
    return base::FirstUse<engine::Ref<GlobalAvatar>>();
}

// The lane of the effect itself does not count: it reaches the heroes of every open lane.
bool IsEligible(const AvatarBase* unit) {
    // A unit must be valid, a hero and in an enabled lane, and there must be at least one recorded
    // effect.
    return AvatarBase::IsValid(unit) && unit->IsHero() && !CombatInstInfo::globalEffects().empty() &&
           GameManager::LevelSys().isWayEnabled(unit->wayId());
}

// The cell is "effect when an enemy falls|effect when the player's unit falls".
std::string EffectLeftBy(const AvatarBase& unit) {
    const std::vector<std::string> names = base::Split(unit.Data()->globalEffect(), '|');
    // Anything but two parts counts as no effect. With "a|b", the fall of an evil unit gives "a",
    // that of a player's unit "b", and that of any other faction nothing.
    if (names.size() != 2) return {};
    const eFaction faction = unit.GetFactionComponent()->CurEFunction();
    if (faction == eFaction::evil) return names[0];
    return faction == eFaction::player ? names[1] : "";
}

}  // namespace

GlobalAvatar* GlobalAvatar::Inst() {
    return Instance();
}

void GlobalAvatar::Create() {
    // A second call while an instance exists does nothing, so the listeners are not registered
    // twice.
    if (!Instance()) GameBehaviour::GetInstance().Node().AddComponent<GlobalAvatar>();
}

void GlobalAvatar::Destroy() {
    engine::DestroyImmediate(Instance());
}

void GlobalAvatar::OnWake() {
    Instance() = this;
    SpawnCarrier();
    Messenger::AddListener(Messenger::eEvent::AvatarAdd, this, &GlobalAvatar::OnAvatarAdd);
    Messenger::AddListener(Messenger::eEvent::AvatarDelete, this, &GlobalAvatar::OnAvatarDead);
}

void GlobalAvatar::OnDestroy() {
    Messenger::RemoveListener(Messenger::eEvent::AvatarAdd, this, &GlobalAvatar::OnAvatarAdd);
    Messenger::RemoveListener(Messenger::eEvent::AvatarDelete, this, &GlobalAvatar::OnAvatarDead);
}

// The carrier is of the monster type but stands on the player's side, and one row name serves for
// both its attributes and its unit data. globalAvatar_ is filled by the callback, so the other
// methods must cope with its being null.
void GlobalAvatar::SpawnCarrier() {
    AvatarInstInfo inst;
    inst.faction = base::EnumName(eFaction::player);
    inst.attInfo = MonsterAttrInfo::byName()[kCarrierRow];
    AvatarManager::GetInstance().SpawnAvatar({this, [this](AvatarBase* unit) { globalAvatar_ = unit; }},
                                             engine::kZero,
                                             AvatarInfo::GetInfo(kCarrierRow, eAvatarType::monster), inst);
}

void GlobalAvatar::OnAvatarAdd(AvatarBase* unit) {
    if (unit != globalAvatar() && unit->GetFactionComponent()->CurEFunction() == eFaction::player)
        UseAllEffectOn(unit);
}

void GlobalAvatar::OnAvatarDead(AvatarBase* unit) {
    // A unit flagged QuickDead leaves no effect.
    if (unit->QuickDead()) return;
    const std::string name = EffectLeftBy(*unit);
    if (name.empty()) return;

    // Only a home building passes on its lane; for other units the effect is recorded without one.
    const int wayId = unit->IsHomeBuilding() ? unit->wayId() : AvatarInstInfo::kNoLane;
    const auto effect = CombatInstInfo::addGlobalEffect(unit->Data()->subType(), name, wayId);
    if (!effect) return;
    // Both calls are made for each new effect, but their checks of EffectOnGlobalAvatar are
    // opposite, so just one of them acts.
    UseEffectOnAll(*effect);
    UseEffectOnGlobalAvatar(*effect);
}

void GlobalAvatar::UseAllEffectOn(AvatarBase* unit) {
    // Works on a copy of the list, because applying an effect may lead to changes in the recorded
    // ones, which would upset a loop over the original.
    for (const auto& effect : std::vector(CombatInstInfo::globalEffects())) UseEffectOn(unit, *effect);
}

void GlobalAvatar::UseEffectOnAll(const GlobalEffectInfo& effect) {
    // The unit list is asked for with the carrier as its reference, so before the carrier arrives
    // the effect is not handed to the units present.
    if (!globalAvatar_) return;
    std::vector<AvatarPtr> units;
    AvatarManager::GetInstance().GetAvatarList(units, globalAvatar(), base::EnumName(eFaction::player));
    for (const AvatarPtr& unit : units) UseEffectOn(unit.get(), effect);
}

void GlobalAvatar::UseEffectOn(AvatarBase* unit, const GlobalEffectInfo& effect) {
    if (!unit || effect.EffectOnGlobalAvatar) return;
    // The carrier is let through without the check, which it would fail as a monster.
    if (unit == globalAvatar() || IsEligible(unit)) effect.EffectOnAvatar(unit);
}

void GlobalAvatar::UseEffectOnGlobalAvatar(const GlobalEffectInfo& effect) {
    if (effect.EffectOnGlobalAvatar && globalAvatar_) effect.EffectOnAvatar(globalAvatar());
}

}  // namespace Tavrin
