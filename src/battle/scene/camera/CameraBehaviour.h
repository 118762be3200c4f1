#pragma once

#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}

namespace Tavrin {

class AvatarBase;

// Where the camera stands from its target. Angles are in degrees; a yaw of 180 looks along -z.
struct CameraData {
    CameraData() = default;
    CameraData(float fDist, float fHeightOffset, float fXDegree, float fYDegree, float fZDegree,
               float fInterpSpeed)
        : Dist(fDist),
          XDegree(fXDegree),
          YDegree(fYDegree),
          ZDegree(fZDegree),
          InterpSpeed(fInterpSpeed),
          HeightOffset(fHeightOffset) {}

    float Dist = 0;
    float XDegree = 0;
    float YDegree = 0;
    float ZDegree = 0;
    // The offset of the last placement.
    engine::Vec3 DeltaPositionFromTarget{};
    // The share of the way to these values that is covered in a second.
    float InterpSpeed = 0;
    float HeightOffset = 0;
};

// The battle camera. With a target it keeps its place from that object and adds the running camera
// animations; without one it stays where the scene put it.
class CameraBehaviour : public engine::Behaviour {
public:
    // Null in a scene without one.
    static CameraBehaviour* instance();
    // The scene's sky box. It is only kept: a flat view draws none.
    static std::shared_ptr<engine::Material>& SkyBox();

    // With speed 0 the values apply at once.
    void SetCameraData(float fDist, float fHeightOffset, float fXDegree, float fYDegree, float fZDegree,
                       float fInterpSpeed);
    void SetCameraData(const CameraData& data);
    // Goes back to the scene's own values; speed 0 keeps that of the last reset.
    void ResetCameraData(float fResetSpeed);
    const CameraData& CameraDataCurrent() const { return CameraDataCurrent_; }

    void SetTarget(const AvatarBase* unit);
    // Places the camera once, to look at a point.
    void InitCamera(engine::Vec3 lookPos);
    void LerpCamera();
    void UpdateCamera();

    // The speed lines in front of the lens.
    void ShowSuDuLine(bool show);
    // The sky, or plain darkness.
    void SetCameraBG(bool blue);
    // Plays a camera animation template; the camera's own animator calls it from its clips.
    void Shake(const std::string& path);

    void Describe(engine::Fields& fields) override;

    float ZoomSpeed = 1;
    float MovingSpeed = 0.15f;
    float RotateSpeed = 1;
    float Dist = 11.5f;
    float XDegree = 40;
    float YDegree = 180;
    float ZDegree = 0;
    float HeightOffset = 3;
    // Its local z raises the camera.
    engine::Ref<engine::SceneObject> Hip;
    engine::Ref<engine::SceneObject> TheTarget;
    bool LookAtTarget = false;
    engine::Vec3 LookAtOffset{};
    // Lets the pointer move and turn the target.
    bool bMoveCameraMode = false;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnSetSuDuLine(engine::SceneObject* lines);
    void SteerTarget();
    void SlideTarget(engine::Vec2 drag);
    void Zoom();
    void PlaceAround(engine::Vec3 anchor);

    CameraData CameraDataInit_;
    CameraData CameraDataStart_;
    CameraData CameraDataEnd_;
    CameraData CameraDataCurrent_;
    float fPassTime_ = 0;
    bool bInterp_ = false;
    engine::Ref<engine::SceneObject> suduLine_;
    std::shared_ptr<engine::Material> skyBoxMat_;
};

}  // namespace Tavrin
