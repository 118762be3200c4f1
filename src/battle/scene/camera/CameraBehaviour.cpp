/*
 * Each frame the camera first blends its view values and then places itself around the target.
 * SetCameraData takes the current values as the start and the given ones as the end, and
 * LerpCamera moves CameraDataCurrent_ between them. UpdateCamera lets the pointer steer and zoom,
 * turns the current values into a position through PlaceAround, adds the offsets of the running
 * camera animations and finally aims. The animations know nothing of the placement, so the offset
 * is added afresh in each frame.
 */
#include "battle/scene/camera/CameraBehaviour.h"

#include <algorithm>
#include <cmath>

#include "base/FirstUse.h"
#include "battle/scene/camera/CameraAnimationBehaviour.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/util/CTools.h"
#include "core/util/Utility.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

using engine::Input;

constexpr float kNearestZoom = 3;
constexpr float kFarthestZoom = 20;
constexpr float kYawFromBehind = 180;
constexpr engine::Vec3 kSpeedLinePlace{0, 0, 0.7f};
constexpr engine::Color kSkyColor = engine::Color::FromBytes(49, 77, 121, 5);
constexpr engine::Color kDarkColor = engine::Color::FromBytes(0, 0, 0, 5);

engine::Ref<CameraBehaviour>& Instance() {
    return base::FirstUse<engine::Ref<CameraBehaviour>>();
}

bool Moved(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Moved;
}

bool TwoFingersMove() {
    const auto touches = Input::Touches();
    // Movement of either of the first two fingers is enough; the size is tested first because both
    // entries are read.
    return touches.size() >= 2 && (Moved(touches[0]) || Moved(touches[1]));
}

}  // namespace

ENGINE_COMPONENT(CameraBehaviour);

CameraBehaviour* CameraBehaviour::instance() {
    return Instance();
}

std::shared_ptr<engine::Material>& CameraBehaviour::SkyBox() {
    return base::FirstUse<std::shared_ptr<engine::Material>, CameraBehaviour>();
}

void CameraBehaviour::Describe(engine::Fields& fields) {
    fields("ZoomSpeed", ZoomSpeed);
    fields("MovingSpeed", MovingSpeed);
    fields("RotateSpeed", RotateSpeed);
    fields("Dist", Dist);
    fields("XDegree", XDegree);
    fields("YDegree", YDegree);
    fields("ZDegree", ZDegree);
    fields("HeightOffset", HeightOffset);
    fields.Optional("Hip", Hip);
    fields.Optional("TheTarget", TheTarget);
    fields("LookAtTarget", LookAtTarget);
    fields("LookAtOffset", LookAtOffset);
    fields("bMoveCameraMode", bMoveCameraMode);
    fields.Method("Shake", this, &CameraBehaviour::Shake);
}

void CameraBehaviour::OnWake() {
    Instance() = this;
}

void CameraBehaviour::OnStart() {
    if (!GameManager::LevelSys().SetInstanceLevelCameraData()) {
        // The constructor takes the height second, unlike the order of the members. Start and end
        // are equal here, so the blend is over after its first step.
        CameraDataInit_ = CameraDataCurrent_ = {Dist, HeightOffset, XDegree, YDegree, ZDegree, 1};
        SetCameraData(CameraDataInit_);
    }
    Utility::LoadPrefab("Prefab/Particle/Common/Common_suduxian", {this, &CameraBehaviour::OnSetSuDuLine});
}

void CameraBehaviour::OnSetSuDuLine(engine::SceneObject* lines) {
    if (!lines) return;
    suduLine_ = lines;
    lines->SetParent(&Node());
    // The local values are set after the parent, as they are relative to the camera. The lines
    // stay hidden until ShowSuDuLine.
    lines->SetLocalRotation({});
    lines->SetLocalPosition(kSpeedLinePlace);
    lines->SetActive(false);
}

void CameraBehaviour::OnUpdate() {
    LerpCamera();
    UpdateCamera();
}

void CameraBehaviour::OnDestroy() {
    // The list of animations is shared and can outlast this camera, so it is emptied here.
    CameraAnimationBehaviour::ClearAnimations();
}

void CameraBehaviour::SetCameraData(float fDist, float fHeightOffset, float fXDegree, float fYDegree,
                                    float fZDegree, float fInterpSpeed) {
    const CameraData data(fDist, fHeightOffset, fXDegree, fYDegree, fZDegree, fInterpSpeed);
    // With speed 0 the blend would not advance. Setting the current values first makes start and
    // end equal, so the next LerpCamera finds the distance reached and stops.
    if (fInterpSpeed == 0) CameraDataCurrent_ = data;
    SetCameraData(data);
}

void CameraBehaviour::SetCameraData(const CameraData& data) {
    CameraDataStart_ = CameraDataCurrent_;
    CameraDataEnd_ = data;
    fPassTime_ = 0;
    bInterp_ = true;
}

void CameraBehaviour::ResetCameraData(float fResetSpeed) {
    if (fResetSpeed != 0) CameraDataInit_.InterpSpeed = fResetSpeed;
    // Blends from the current values, so a zoom by the pointer is undone as well.
    SetCameraData(CameraDataInit_);
}

void CameraBehaviour::SetTarget(const AvatarBase* unit) {
    // A null unit clears the target, and UpdateCamera then leaves the camera where it is.
    TheTarget = unit ? unit->Owner() : nullptr;
}

void CameraBehaviour::InitCamera(engine::Vec3 lookPos) {
    // Needs no target, but if one is set, the next UpdateCamera places the camera anew.
    PlaceAround(lookPos);
    Node().LookAt(lookPos + LookAtOffset);
}

void CameraBehaviour::LerpCamera() {
    if (!bInterp_) return;
    // Progress runs from 0 to 1. At speed 2 the end is reached in half a second: going from a
    // distance of 10 to 6, the camera is at 8 after 0.25 seconds.
    fPassTime_ += GameBehaviour::delt() * CameraDataEnd_.InterpSpeed;
    for (const auto value : {&CameraData::Dist, &CameraData::XDegree, &CameraData::YDegree,
                             &CameraData::ZDegree, &CameraData::HeightOffset}) {
        // std::lerp returns exactly the end value at 1, and the comparison of floats below depends
        // on that.
        CameraDataCurrent_.*value =
            std::lerp(CameraDataStart_.*value, CameraDataEnd_.*value, engine::Clamp01(fPassTime_));
    }
    // The distance alone decides, so a change of angles only stops after its first step.
    bInterp_ = CameraDataCurrent_.Dist != CameraDataEnd_.Dist;
}

void CameraBehaviour::UpdateCamera() {
    if (!TheTarget) return;
    // Steering comes before the placement, so the camera follows the target's new position in the
    // same frame.
    if (bMoveCameraMode) SteerTarget();
    Zoom();

    const float hipHeight = Hip ? Hip->LocalPosition().z : 0;
    PlaceAround(TheTarget->Position() + engine::kUp * hipHeight + CameraAnimationBehaviour::GetTotalDelta());

    // While animations run, they alone decide the aim and the camera's own LookAtTarget is
    // ignored. Looking at the target must follow the placement, because the direction depends on
    // where the camera stands.
    if (CameraAnimationBehaviour::AnyRunning() ? CameraAnimationBehaviour::IsLookAtTarget() : LookAtTarget) {
        Node().LookAt(TheTarget->Position() + LookAtOffset);
    } else {
        Node().SetEulerAngles(
            {CameraDataCurrent_.XDegree, CameraDataCurrent_.YDegree, CameraDataCurrent_.ZDegree});
    }
}

// The mouse with its primary button held is the first finger.
void CameraBehaviour::SteerTarget() {
    const auto touches = Input::Touches();
    if (touches.size() == 1 && Moved(touches[0])) SlideTarget(touches[0].delta);
    if (Input::MouseHeld(engine::MouseButton::Secondary) || TwoFingersMove()) {
        TheTarget->RotateAround(TheTarget->Position(), engine::kUp, Input::MouseDelta().x * RotateSpeed);
    }
}

void CameraBehaviour::SlideTarget(engine::Vec2 drag) {
    // Normalizing makes the step independent of the length of the drag. Dropping the height then
    // shortens it when the camera is tilted: at a pitch of 40 degrees, an upward drag moves the
    // target 0.15 * 0.77, about 0.115.
    const engine::Vec3 way = engine::Normalized(Node().Rotation() * engine::Vec3(drag.x, 0, drag.y));
    TheTarget->SetPosition(TheTarget->Position() + engine::Vec3(way.x, 0, way.z) * MovingSpeed);
}

void CameraBehaviour::Zoom() {
    if (Input::Wheel() == 0 && !TwoFingersMove()) return;
    // Turning the wheel up brings the camera nearer: from 4, a turn of 2 at ZoomSpeed 1 would give
    // 2 and is held at 3. During a blend, the next LerpCamera overwrites this distance.
    CameraDataCurrent_.Dist =
        std::clamp(CameraDataCurrent_.Dist - Input::Wheel() * ZoomSpeed, kNearestZoom, kFarthestZoom);
}

void CameraBehaviour::PlaceAround(engine::Vec3 anchor) {
    CameraData& data = CameraDataCurrent_;
    const float pitch = data.XDegree * engine::kDegToRad;
    const float yaw = (data.YDegree - kYawFromBehind) * engine::kDegToRad;
    const float roll = data.ZDegree * engine::kDegToRad;
    // With the default fields, yaw and roll both come to 0 and the offset is (0, 3 + 11.5 * sin
    // 40, 11.5), or about (0, 10.4, 11.5). The -1 keeps z at one Dist when both cosines are 1.
    // Pitch raises the camera without shortening its horizontal distance.
    data.DeltaPositionFromTarget = {data.Dist * (std::sin(roll) + std::sin(yaw)),
                                    HeightOffset + data.Dist * std::sin(pitch),
                                    data.Dist * (std::cos(roll) + std::cos(yaw) - 1)};
    Node().SetPosition(anchor + data.DeltaPositionFromTarget);
}

void CameraBehaviour::ShowSuDuLine(bool show) {
    CTools::showAll(suduLine_, show);
}

void CameraBehaviour::Shake(const std::string& path) {
    CameraAnimationBehaviour::Play(path);
}

void CameraBehaviour::SetCameraBG(bool blue) {
    if (const auto camera = GetComponent<engine::Camera>())
        camera->backgroundColor = blue ? kSkyColor : kDarkColor;
    // Darkening twice must not forget the sky.
    if (!blue && SkyBox()) skyBoxMat_ = std::exchange(SkyBox(), nullptr);
    // Emptying the member as the sky box goes back means that a second call with blue changes
    // nothing.
    if (blue && skyBoxMat_) SkyBox() = std::exchange(skyBoxMat_, nullptr);
}

}  // namespace Tavrin
