#include "core/debug/GeneratePolygon.h"

#include <algorithm>
#include <span>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

using engine::Color;

constexpr float kMarkerSize = 0.2f;
constexpr Color kOpenAreaColor{1, 0, 0};
// In the order of ColorEnum.
constexpr Color kAreaColors[] = {Color::FromBytes(255, 235, 4),
                                 {1, 1, 1},
                                 {1, 0, 1},
                                 {0.5f, 0.5f, 0.5f},
                                 {0, 1, 0},
                                 {0.5f, 0.5f, 0.5f},
                                 {0, 1, 1},
                                 {0, 0, 0},
                                 {0, 0, 1}};

void Paint(engine::SceneObject* marker, Color color) {
    if (marker)
        marker->GetComponent<engine::MeshRenderer>()->properties.SetColor(engine::property::kColor, color);
}

}  // namespace

ENGINE_COMPONENT(GeneratePolygon);

std::string GeneratePolygon::PolyGon::GetPointJson(engine::Vec3 point) {
    return base::Format(R"({{"x":"{0}", "y":"{1}", "z":"{2}"}})", point.x, point.y, point.z);
}

std::string GeneratePolygon::PolyGon::ToString() const {
    return base::Format(R"({{"a":{0}, "b":{1}, "c":{2}, "d":{3}}})", GetPointJson(pointArr[0]),
                        GetPointJson(pointArr[1]), GetPointJson(pointArr[2]), GetPointJson(pointArr[3]));
}

void GeneratePolygon::OnUpdate() {
    if (engine::Input::KeyWentDown(engine::Key{'r'})) {
        if (cornerCount_ == kCorners) return;
        RecordCorner();
    }
    if (engine::Input::KeyWentDown(engine::Key{'a'})) Add();
}

void GeneratePolygon::RecordCorner() {
    const engine::Vec3 corner = Node().Position();
    polygon_.pointArr[cornerCount_++] = corner;
    DebugManager::Log(base::Format("GeneratePolygon::FixUpdate: Save point ({0:F1}, {1:F1}, {2:F1})",
                                   corner.x, corner.y, corner.z));

    const auto marker = engine::SceneObject::Create("Cube");
    marker->SetPosition(corner);
    marker->SetLocalScale(engine::Vec3(kMarkerSize));
    marker->AddComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Quad();
    Paint(marker, kOpenAreaColor);
    cubeList_.push_back(marker);
}

void GeneratePolygon::Add() {
    if (cornerCount_ < kCorners) {
        DebugManager::LogWarning("GeneratePolygon::Add: Not enough points.");
        return;
    }
    if (std::ranges::any_of(polygon_.pointArr,
                            [](engine::Vec3 point) { return engine::Near(point, engine::kZero); })) {
        DebugManager::LogWarning("GeneratePolygon::Add: Find zero points. Reset and try again.");
        return;
    }
    for (const auto& marker : std::span(cubeList_).last(kCorners))
        Paint(marker, kAreaColors[static_cast<int>(currColor_)]);
    polygonList_.push_back(polygon_);
    cornerCount_ = 0;
    NextColor();
    DebugManager::Log(base::Format("GeneratePolygon::Add: Added polygon {0}. Polygon num is {1}",
                                   polygon_.ToString(), polygonList_.size()));
}

void GeneratePolygon::NextColor() {
    currColor_ =
        static_cast<ColorEnum>((static_cast<int>(currColor_) + 1) % static_cast<int>(ColorEnum::end));
}

void GeneratePolygon::Reset() {
    DestroyLastMarkers(std::exchange(cornerCount_, 0));
}

void GeneratePolygon::Pop() {
    Reset();
    if (polygonList_.empty()) return;
    polygonList_.pop_back();
    DestroyLastMarkers(kCorners);
    DebugManager::Log(base::Format("GeneratePolygon::Pop: Polygon num is {0}", polygonList_.size()));
}

void GeneratePolygon::Save() const {
    std::vector<std::string> areas;
    for (const PolyGon& polygon : polygonList_) areas.push_back(polygon.ToString());
    QorvAssetBundleUtility::WriteBinaryFile(QorvPathManager::dataPath() + "/polygon.json",
                                            "[" + base::Join(areas, ",") + "]");
}

void GeneratePolygon::DestroyLastMarkers(int count) {
    for (; count > 0; --count) {
        engine::Destroy(cubeList_.back());
        cubeList_.pop_back();
    }
}

}  // namespace Tavrin
