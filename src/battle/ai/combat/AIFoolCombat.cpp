/*
 * Casts without a target: each update draws a ready skill, rests if due, steps forward if allowed,
 * and then casts.
 */
#include "battle/ai/combat/AIFoolCombat.h"

#include "battle/ai/combat/SkillChoice.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/skills/ComponentSkill.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {
namespace {

constexpr int kFoolStream = 1;

}  // namespace

bool AIFoolCombat::SetAIData() {
    canMove_ = TheAIData().GetFloatData(AIDataFiled::AIFoolCombat_move) == 1;
    return AISkillCombat::SetAIData();
}

// The data are read once more as the behaviour starts to run; nothing is checked.
void AIFoolCombat::PostEnter() {
    SetAIData();
    ShowView(false);
}

void AIFoolCombat::UpdateRunState() {
    if (!RunActions()) return;
    // No range is tested, as there is no target to measure to.
    selectedCDData =
        DrawBestSkill(skillDataInfos, kFoolStream, [](const SkillDataInfo& skill) { return !skill.InCD(); });
    // A rest also holds back the walk below.
    if (RestOrCastExtraSkill()) return;

    if (canMove_ && !Skills().IsSkillUsing() && Unit().Owner()) {
        // Scaled by the frame time: speed 4 over 0.05 seconds gives a step of 0.2.
        const float step = Unit().GetAttrComponent()->SpeedReal() * ComponentAI::delta();
        Unit().Owner()->Translate(engine::kForward * step);
    }
    if (CanCastSelected()) CastSelected(nullptr);
}

}  // namespace Tavrin
