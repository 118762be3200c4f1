/*
 * Turns joystick input into a hero's facing and steps. Input only records: the direction in the
 * camera's frame, the wanted facing, this step's share of the turn and whether walking is allowed.
 * Update applies that record, and only while the level, the time scale, buffEnable and CanControl
 * permit. A skill that locks the rotation holds the turn back, and the end of a normal attack
 * applies the recorded facing at once.
 */
#include "battle/units/components/ComponentController.h"

#include <cmath>

#include "battle/scene/camera/CameraBehaviour.h"
#include "battle/scene/level/LevelBehaviour.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/Skill.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/time/Time.h"
#include "kit/animation/Animator.h"

namespace Tavrin {
namespace {

constexpr float kTurnDegreesPerSecond = 5400;
constexpr float kYawWithoutCamera = 180;
// The stick's angle counts from the x axis, a yaw from the z axis.
constexpr float kStickToYaw = 90;

}  // namespace

bool ComponentController::Initialize(AvatarBase* unit) {
    // Only a hero is steered, and a unit's kind never changes.
    bNeedTick = unit->IsHero();
    unit->GetEventComponent()->AddListener<eLocalEvent::skillEnd>({this, &ComponentController::OnSkillEnd});
    const LevelBehaviour* level = GameManager::GetInstance().LevelB;
    // Once set, this makes Input and CanControl refuse until SetIsHeroPlayingInitAnim clears it.
    playingInitAnim_ = level && level->LevelType == eLevelType::InstanceLevel && unit->IsHero();
    return ComponentBase::Initialize(unit);
}

void ComponentController::OnDestroy() {
    GetAvatar()->GetEventComponent()->RemoveAllOf(*this);
}

bool ComponentController::CanControl() const {
    return AvatarBase::IsValid(GetAvatar()) && !IsDead() && !animPauseEffect_ && !playingInitAnim_ &&
           !GetAvatar()->GetSkillComponent()->IsHitted();
}

float ComponentController::GetCameraRotY() {
    const CameraBehaviour* camera = CameraBehaviour::instance();
    return camera && camera->TheTarget ? camera->Node().EulerAngles().y : kYawWithoutCamera;
}

void ComponentController::Input(engine::Vec2 vJoystickPos) {
    if (playingInitAnim_ || !GetAvatar()->Owner()) return;
    // The zero vector has no direction, so it must leave here before atan2 would read one from it.
    if (engine::Near(engine::Vec3(vJoystickPos, 0), engine::kZero)) return ReleaseStick();

    const ComponentSkill& skills = *GetAvatar()->GetSkillComponent();
    move_ = !IsDead() && !skills.IsSkillUsing() && !skills.IsHitted();

    const float cameraYaw = GetCameraRotY() * engine::kDegToRad;
    const float cos = std::cos(cameraYaw);
    const float sin = std::sin(cameraYaw);
    // The y part comes out negated, which both kStickToYaw and Walk rely on. With the stick at (0,
    // 1) and a camera yaw of 90, cos is 0 and sin is 1, so the offset is (1, 0), the yaw is 0 + 90
    // = 90 and the step goes along +x.
    posOffset_ = {vJoystickPos.x * cos + vJoystickPos.y * sin, vJoystickPos.x * sin - vJoystickPos.y * cos};
    const float yaw = std::atan2(posOffset_.y, posOffset_.x) * engine::kRadToDeg + kStickToYaw;
    joyRotate_ = engine::Quat::Euler(0, yaw, 0);
    facing_ = SmoothedFacing();
    rotate_ = true;
    inControl_ = true;
}

void ComponentController::ReleaseStick() {
    // Keeps the last smoothed facing as the wanted one, which drops the part of the turn not yet
    // made.
    joyRotate_ = std::exchange(facing_, {});
    posOffset_ = {0, 0};
    rotate_ = false;
    inControl_ = false;
    move_ = false;
}

engine::Quat ComponentController::SmoothedFacing() const {
    const engine::Quat current = GetAvatar()->Owner()->Rotation();
    const float toGo = std::abs(engine::DeltaAngle(current.EulerAngles().y, joyRotate_.EulerAngles().y));
    const float allowed = engine::Time::Delta() * kTurnDegreesPerSecond;
    // In a frame of 1/60 s the limit is 90 degrees, so a turn of 180 gets a Slerp share of 0.5. A
    // turn of 0 takes the first branch, which keeps the division away from zero.
    return toGo <= allowed ? joyRotate_ : engine::Quat::Slerp(current, joyRotate_, allowed / toGo);
}

void ComponentController::SetJoyRotate() {
    if (rotate_) Face(joyRotate_);
}

// A normal attack may have locked the rotation while the stick moved on.
void ComponentController::OnSkillEnd(const std::string& skillName) {
    if (!rotate_) return;
    const auto skill = SkillInfo::byName()[skillName];
    if (skill && skill->flag() == static_cast<int>(eActiveSkillFlag::FlAG_NORMAL)) Face(facing_);
}

void ComponentController::Face(const engine::Quat& rotation) {
    if (const auto& node = GetAvatar()->Owner()) node->SetRotation(rotation);
}

void ComponentController::Update() {
    if (!(rotate_ || move_) || !buffEnable || !GetAvatar()->IsHero()) return;
    if (GameManager::LevelSys().bIsEnding || engine::Time::Scale() <= 0 || !CanControl()) return;

    const auto& cast = GetAvatar()->GetSkillComponent()->GetUsingSkill();
    // The lock stops the turn alone; walking depends on move_, which Input last set.
    if (rotate_ && !(cast && cast->IslockRot())) Face(facing_);
    if (move_) Walk();
}

void ComponentController::Walk() {
    const AvatarBase& unit = *GetAvatar();
    const auto& animator = unit.Agent()->Anim();
    // Any other clip holds the hero in place, even with move_ set.
    if (!animator || (animator->CurrentClip() != "Run" && animator->CurrentClip() != "Idle")) return;
    // Normalized, so a half-pushed stick walks as fast as a full one.
    const engine::Vec3 direction = engine::Normalized({posOffset_.x, 0, -posOffset_.y});
    unit.Owner()->SetPosition(unit.position() +
                              direction * unit.GetAttrComponent()->SpeedReal() * GameBehaviour::delt());
}

}  // namespace Tavrin
