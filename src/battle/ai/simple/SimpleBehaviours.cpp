/*
 * Holds the short behaviours. Idling and following just add an action, for which AIFollow fills
 * the blackboard with a distance and a master; the others do their work on entry. The two that
 * change spirit or element ask to leave in that same call, whether or not anything changed.
 */
#include "battle/ai/simple/SimpleBehaviours.h"

#include "battle/ai/AIGeometry.h"
#include "battle/ai/AIUserData.h"
#include "battle/ai/actions/StandingActions.h"
#include "battle/ai/actions/WalkingActions.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentController.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {

void AIIdle::SetDefaultActions() {
    AddAction<AIActionIdle>()->SetExecuteDeltTime();
}

void AIFollow::SetDefaultActions() {
    AddAction<AIActionMove2Avatar>();
}

bool AIFollow::SetAIData() {
    AIBase::SetAIData();
    AIUserData& blackboard = UserData();
    blackboard.NearDistance = TheAIData().GetFloatData(AIDataFiled::AIFollow_FollowDistance);
    blackboard.Move2AvatarRef = Unit().masterAvatar;
    // A distance of 0 is accepted; a negative one, or a unit with no master to follow, makes this
    // fail.
    return blackboard.NearDistance >= 0 && blackboard.HasMove2Avatar();
}

bool AIMove::HasArrived() const {
    return Utility::Distance(Dest, Unit().position()) <= NearDist;
}

void AIMove::PostEnter() {
    if (IsForceTo) {
        if (Unit().Owner()) Unit().Owner()->SetPosition(Dest);
    } else if (HasArrived()) {
        ChangetoWaitLeaveState(false);
    } else {
        // NearDist decides whether the unit has arrived, while the walk itself is given
        // kWalkNearDist.
        Agent().MoveTo(Dest, kWalkNearDist);
    }
}

bool AIMove::Leave(bool bPassive) {
    // A unit within NearDist turns towards the exact point and stops. One still on its way is left
    // walking.
    if (Unit().Owner() && HasArrived()) {
        Unit().GetActionComponent()->SetLookAtDest(true, Dest - Unit().position());
        Agent().StopMove();
    }
    return AIBase::Leave(bPassive);
}

void AIChangeSpirit::PostEnter() {
    ComponentSpirit* spirits = Unit().GetSpiritComponent();
    const ComponentController* controller = Unit().GetCtrlComponent();
    // A unit without a controller may change; one whose hero is still in its opening animation may
    // not. An empty name means that no spirit suits, and the present form stays.
    if (spirits && spirits->GetSpiritBag() && !(controller && controller->IsHeroPlayingInitAnim())) {
        const std::string name = spirits->GetSuitableSpirit();
        if (!name.empty()) spirits->UseSpirit(nullptr, name);
    }
    ChangetoWaitLeaveState(false);
}

void AIChangeFiveElement::PostEnter() {
    ComponentAttribute& attrs = *Unit().GetAttrComponent();
    // Read before the element is reset, so the blackboard holds the value from before the change.
    UserData().LastMaxHPForAIChangeFE = attrs.GetAttr("hp");
    const eFiveElement element = GameManager::LevelSys().GetRandomFiveElement(attrs.FiveElement());
    attrs.ResetFiveElement(element, true);

    // The side changes only for a monster in a level that has a spawner manager. Any other unit
    // changes alone and keeps its skill running.
    if (Unit().IsMonster() && GameManager::GetInstance().SpawnerMgr) {
        Skills().CancelSkill();
        std::vector<AvatarPtr> allies;
        AvatarManager::GetInstance().GetAvatarList(allies, &Unit(),
                                                   Unit().GetFactionComponent()->CurFaction());
        // The allies take the element already drawn, since a draw for each could split the side.
        for (const AvatarPtr& ally : allies) ally->GetAttrComponent()->ResetFiveElement(element, false);
    }
    ChangetoWaitLeaveState(false);
}

}  // namespace Tavrin
