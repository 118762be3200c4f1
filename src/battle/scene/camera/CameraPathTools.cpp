/*
 * Everything here turns on one number, percentage: the slider and the timed slides write it, and
 * OnUpdate reads it to place and aim the object. CameraMoveBehaviour fills its paths from markers
 * when it wakes, while CameraLevelSelectBehaviour has them from its fields. Both get their slider
 * through ShowControls.
 */
#include "battle/scene/camera/CameraPathTools.h"

#include <cmath>

#include "core/DebugManager.h"
#include "core/util/CTools.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/tween/Motion.h"
#include "kit/tween/Spline.h"
#include "kit/widgets/ProgressBar.h"

namespace Tavrin {
namespace {

using Path = std::vector<engine::Ref<engine::SceneObject>>;

constexpr float kSlideSeconds = 2;

template <class Marker>
Path Marked(const engine::SceneObject& root) {
    Path path;
    // The order in which the children are returned is the order of the points along the path.
    for (const auto& marker : root.GetComponentsInChildren<Marker>()) path.emplace_back(&marker->Node());
    return path;
}

engine::Vec3 PointOn(const Path& path, float fraction) {
    std::vector<engine::Vec3> points;
    // Positions are read on each call, so moving a marker bends the path at once.
    for (const auto& node : path) points.push_back(node->Position());
    return kit::PointOnPath(points, fraction);
}

bool Refuse(std::string_view reason) {
    DebugManager::LogWarning(reason);
    return false;
}

}  // namespace

ENGINE_COMPONENT(MovePoint);
ENGINE_COMPONENT(LookPoint);
ENGINE_COMPONENT(LookTarget);
ENGINE_COMPONENT(CameraMoveBehaviour);
ENGINE_COMPONENT(CameraLevelSelectBehaviour);

void CameraPathBehaviour::Describe(engine::Fields& fields) {
    fields("movePath", movePath);
    fields("lookPath", lookPath);
    fields.Optional("lookTarget", lookTarget);
    fields("percentage", percentage);
}

void CameraPathBehaviour::SlideToPercentage(float goal) {
    // Catches the result of GetPercentByIndex for a path of two points, where the division by zero
    // gives infinity, or NaN for index 0.
    if (!std::isfinite(goal))
        return DebugManager::LogError("the camera path is too short to slide along.", &Node());
    // An earlier slide must end first, or both would write percentage.
    kit::Motion::KillAll(Node());
    kit::Motion::Value(Node(), percentage, goal, kSlideSeconds, {this, &CameraPathBehaviour::SlidePercentage})
        .Eased(kit::Ease::inOutCubic);
}

engine::SceneObject& CameraPathBehaviour::ShowControls(const char* path) {
    controls_ = CTools::loadPrefab(path, nullptr, false);
    // The template must contain a slider, as the result is used unchecked. The controls belong to
    // this behaviour, which destroys them in OnDestroy.
    slider_ = controls_->GetComponentInChildren<kit::Slider>();
    slider_->onChange += {this, &CameraPathBehaviour::SlidePercentage};
    return *controls_;
}

void CameraPathBehaviour::OnUpdate() {
    if (movePath.empty() || lookPath.empty()) return;
    // Lets the slider follow a timed slide, which changes percentage without touching it.
    if (slider_) slider_->SetValue(percentage);
    const engine::Vec3 lookPoint = PointOn(lookPath, percentage);
    Node().SetPosition(PointOn(movePath, percentage));
    Node().LookAt(lookPoint);
    if (lookTarget) lookTarget->SetPosition(lookPoint);
}

void CameraMoveBehaviour::Describe(engine::Fields& fields) {
    CameraPathBehaviour::Describe(fields);
    fields.Optional("MovePathPrefab", MovePathPrefab);
}

void CameraMoveBehaviour::OnWake() {
    // A refused path may already have filled both lists, so OnUpdate's test for empty ones is not
    // enough to keep the object still.
    if (!ReadPath()) SetEnabled(false);
}

void CameraMoveBehaviour::OnStart() {
    ShowControls("Debug/PathSlider");
}

bool CameraMoveBehaviour::ReadPath() {
    if (!MovePathPrefab) return Refuse("Move Path not set!");
    movePath = Marked<MovePoint>(*MovePathPrefab);
    lookPath = Marked<LookPoint>(*MovePathPrefab);
    // The counts must match because one percentage is used on both curves, pairing each move point
    // with its look point.
    if (movePath.empty() || movePath.size() != lookPath.size()) {
        return Refuse("Move Path incorrect, number of move point must equal to look point");
    }
    const Path targets = Marked<LookTarget>(*MovePathPrefab);
    if (targets.empty()) return Refuse("Move Path incorrect, has no looktarget");
    lookTarget = targets.front();
    return true;
}

// The last point but one is the end of the range.
float CameraMoveBehaviour::GetPercentByIndex(int nIndex) const {
    // With six points the step is 1/4, so index 2 gives 0.5 and index 4 gives 1. The cast keeps
    // the subtraction out of unsigned arithmetic.
    return 1 / (static_cast<float>(movePath.size()) - 2) * nIndex;
}

void CameraLevelSelectBehaviour::Describe(engine::Fields& fields) {
    CameraPathBehaviour::Describe(fields);
    fields("redPosition", redPosition);
    fields("bluePosition", bluePosition);
    fields("greenPosition", greenPosition);
}

void CameraLevelSelectBehaviour::OnStart() {
    const engine::SceneObject& controls = ShowControls("Debug/PathPresets");
    // The positions are read at the click, not here, so later changes to the fields count.
    kit::BindClick(controls.FindBelow("Red"), this, [this] { SlideTo(redPosition); });
    kit::BindClick(controls.FindBelow("Blue"), this, [this] { SlideTo(bluePosition); });
    kit::BindClick(controls.FindBelow("Green"), this, [this] { SlideTo(greenPosition); });
}

}  // namespace Tavrin
