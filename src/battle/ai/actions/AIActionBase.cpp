/*
 * Drives an action from start to end: each update first tests for the end, then adds the
 * evaluation's time and calls DoAction when the interval is full.
 */
#include "battle/ai/actions/AIActionBase.h"

#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"

namespace Tavrin {

void AIActionBase::ActionStart() {
    status_ = ActionStatus::Running;
    PostStart();
}

void AIActionBase::ActionEnd() {
    // PostEnd thus runs once for each start, however often this is called.
    if (status_ != ActionStatus::Running) return;
    status_ = ActionStatus::Idle;
    PostEnd();
}

bool AIActionBase::UpdateRunState() {
    if (CheckEnd()) {
        ActionEnd();
        return false;
    }
    passExecuteDeltTime_ += ComponentAI::delta();
    if (passExecuteDeltTime_ >= executeDeltTime) {
        // The excess is dropped: at 0.08 seconds per update and an interval of 0.1, the action
        // runs on every second update.
        passExecuteDeltTime_ = 0;
        DoAction();
    }
    return true;
}

bool AIActionBase::CheckEnd() {
    return !AvatarBase::IsValid(ownerAI_.GetAvatar());
}

AvatarBase& AIActionBase::Unit() const {
    return ownerAI_.Unit();
}

AIUserData& AIActionBase::UserData() const {
    return ownerAI_.UserData();
}

MovementAgent& AIActionBase::Agent() const {
    return ownerAI_.Agent();
}

}  // namespace Tavrin
