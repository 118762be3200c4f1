/*
 * Lets a remote hero fight by itself and ends a match against another player when a hero dies. The
 * hero is kept in RemoteAvatar, and TimeToFight returns a routine that broadcasts openAutoCombat
 * for it after a short wait.
 */
#include "battle/scene/level/LevelComponents.h"

#include "battle/scene/level/LevelBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"

namespace Tavrin {
namespace {

constexpr float kFightDelay = 1;
constexpr float kFightSettleTime = 0.1f;
constexpr char kOpponentFaction[] = "pc2";

// Takes the unit by value because the routine waits: PVPComponent::Leave may clear RemoteAvatar
// before the broadcast is made.
engine::Routine StartAutoCombat(AvatarRef unit) {
    co_await engine::Seconds(kFightDelay);
    Messenger::Broadcast(Messenger::eEvent::openAutoCombat, true, unit.Get());
    co_await engine::Seconds(kFightSettleTime);
}

}  // namespace

engine::Routine PVEComponent::TimeToFight() const {
    return StartAutoCombat(RemoteAvatar);
}

std::optional<StoryComponent::CombatTask> StoryComponent::GetCurrCombatTask() {
    const auto level = CurrentLevelInfo();
    if (!level || !level->hasTask()) return std::nullopt;
    return CombatTask();
}

void PVPComponent::OnAvatarDead(AvatarBase* avatar) {
    // Other units may die without ending the match. The local hero's death loses it, and any other
    // hero's death wins it.
    if (!avatar || !avatar->IsHero()) return;
    Leave(avatar->IsLocalHero() ? kLost : kWon);
}

void PVPComponent::Leave(int result) {
    RemoteAvatarData = nullptr;
    RemoteAvatar = {};
    LevelComponentBase::Leave(result);
}

// In an object every member counts; in an array only the spirits that have a power.
int PVPComponent::GetPower() const {
    const base::Json spirits = RemoteAvatarData["spirits"];
    std::int64_t sum = 0;
    int count = 0;
    for (int i = 0; i < spirits.Size(); ++i) {
        if (!spirits.IsObject() && !spirits[i].Has("power")) continue;
        sum += spirits[i]["power"].AsInt();
        ++count;
    }
    // Integer division drops the fraction: powers of 10 and 21 give 31 / 2 = 15. Without a counted
    // spirit the power is 0.
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

void PVPComponent::OnRemoteHeroCreated(AvatarBase* hero) {
    if (!hero) return;
    RemoteAvatar = hero;
    hero->GetFactionComponent()->SetFaction(kOpponentFaction);
    if (const auto driver = LevelBehaviour::Instance()) driver->StartRoutine(TimeToFight());
}

engine::Routine PVPComponent::TimeToFight() const {
    return StartAutoCombat(RemoteAvatar);
}

}  // namespace Tavrin
