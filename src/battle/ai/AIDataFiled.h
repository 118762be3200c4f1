/*
 * Gives the keys of the state data names that code can use in place of literal text. A behaviour
 * passes one of them to AIData::GetFloatData or GetStringData, which look it up among the entries
 * of its row. A key that the row lacks raises no error there and reads as 0 or as an empty text,
 * so a change of spelling here must be made in the tables as well.
 */
#pragma once

namespace Tavrin {

// The keys of an AI row's "stateData". Their spelling is that of the tables; some behaviours share a key.
struct AIDataFiled {
    static constexpr char AICombat_woodenTime[] = "WoodenTime";
    // The text ends in "Timegap" although the constant ends in "TimeGap"; the text is what the
    // lookup uses.
    static constexpr char AICombat_CheckInRangeTimeGap[] = "CheckInRangeTimegap";
    static constexpr char AICombat_MoveAroundProbability[] = "moveAroundProbability";
    static constexpr char AICombat_MoveBackAroundProbability[] = "moveBackAroundProbability";
    static constexpr char AICombat_UseSummonSkill[] = "useSummonSkill";
    static constexpr char AICombat_CautiousDis[] = "cautiousDis";
    static constexpr char AICombat_MoveDis[] = "moveDis";
    static constexpr char AICombat_skillGapTimeWhileMoving[] = "skillGapTimeWhileMoving";
    static constexpr char AICombat_fleeAngle[] = "fleeAngle";
    static constexpr char AICombat_setPosTimegap[] = "setPosTimegap";

    static constexpr char AIPVPCombat_sluggishProbability[] = "sluggishProbability";
    static constexpr char AIPVPCombat_sluggishStayMaxTime[] = "sluggishStayMaxTime";
    static constexpr char AIPVPCombat_sluggishStayMinTime[] = "sluggishStayMinTime";
    static constexpr char AIPVPCombat_moveTacticsProbability[] = "moveTacticsProbability";
    // Has the same text as AICombat_MoveBackAroundProbability, so both constants find the same
    // entry of a row.
    static constexpr char AIPVPCombat_moveBackAroundProbability[] = "moveBackAroundProbability";
    static constexpr char AIPVPCombat_dodgeProbability[] = "dodgeProbability";
    static constexpr char AIPVPCombat_skillMUlProbability[] = "skillMUlProbability";
    static constexpr char AIPVPCombat_skillSingleProbability[] = "skillSingleProbability";
    static constexpr char AIPVPCombat_checkDodgeTimeMaxSeconds[] = "checkDodgeTimeMaxSeconds";
    static constexpr char AIPVPCombat_checkDodgeTimeMinSeconds[] = "checkDodgeTimeMinSeconds";
    static constexpr char AIPVPCombat_tacticsMoveTimeMinSeconds[] = "tacticsMoveTimeMinSeconds";
    static constexpr char AIPVPCombat_tacticsMoveTimeMaxSeconds[] = "tacticsMoveTimeMaxSeconds";
    static constexpr char AIPVPCombat_tacticsMoveLimtDis[] = "tacticsMoveLimtDis";
    static constexpr char AIPVPCombat_tacticsMoveKeepDis[] = "tacticsMoveKeepDis";

    // AIBase::SetAIData reads this for every behaviour that doesn't override it; without an entry
    // the behaviour leaves at once.
    static constexpr char AILeaveAnim[] = "leaveAnim";
    static constexpr char AIFoolCombat_move[] = "move";
    static constexpr char AIInit_EnterAnim[] = "enterAnimation";
    static constexpr char AIInit_KeepAnim[] = "keepAnim";
    static constexpr char AIFollow_FollowDistance[] = "followDistance";

    static constexpr char AIPartol_dirSign[] = "dirSign";
    static constexpr char AIPartol_PathType[] = "PathType";
    static constexpr char AIPartol_CircleRadius[] = "CircleRadius";
    static constexpr char AIPartol_RecLength[] = "RecLength";
    static constexpr char AIPartol_RecWidth[] = "RecWidth";
    // The two ends of a range are separate entries: if a row gives just one of them, the other
    // reads as 0.
    static constexpr char AIPartol_StayMinSeconds[] = "StayMinSeconds";
    static constexpr char AIPartol_StayMaxSeconds[] = "StayMaxSeconds";
    static constexpr char AIPartol_PatrolMinSeconds[] = "PatrolMinSeconds";
    static constexpr char AIPartol_PatrolMaxSeconds[] = "PatrolMaxSeconds";
};

}  // namespace Tavrin
