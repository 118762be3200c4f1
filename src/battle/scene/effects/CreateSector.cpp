/*
 * Create builds a fan mesh, hands it to the object's renderer and removes the component; OnStart
 * does so with default sizes if nobody called Create before.
 */
#include "battle/scene/effects/CreateSector.h"

#include <algorithm>

#include "base/Numbers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

using engine::Quat;

constexpr float kDefaultRadius = 2;
constexpr float kDefaultAngle = 60;
constexpr float kDegreesPerVertex = 3;
constexpr int kFewestVertices = 3;
// The texture is a fan of this opening, with its tip at the middle of the lower edge.
constexpr float kTextureAngle = 60;
constexpr engine::Vec2 kTextureTip{0.5f, 0};

engine::Mesh FanMesh(float radius, float angle) {
    // An angle of 60 gives 20 vertices: the tip and 19 on the arc, which make 18 triangles. Narrow
    // angles still get 3, enough for one triangle.
    const int vertexCount = std::max(base::TruncateToInt(angle / kDegreesPerVertex), kFewestVertices);
    const int triangleCount = vertexCount - 2;

    engine::Mesh fan;
    fan.vertices = {engine::kZero};
    fan.uv = {kTextureTip};
    for (int i = 0; i <= triangleCount; ++i) {
        // Runs from -0.5 to 0.5, so the fan opens evenly to both sides of the forward axis.
        const float share = static_cast<float>(i) / triangleCount - 0.5f;
        fan.vertices.push_back(Quat::AngleAxis(share * angle, engine::kUp) * engine::kForward * radius);
        const engine::Vec2 spoke = Quat::AngleAxis(share * kTextureAngle, engine::kForward) * engine::kUp;
        fan.uv.push_back(kTextureTip + spoke);
    }
    for (int i = 1; i <= triangleCount; ++i) fan.triangles.insert(fan.triangles.end(), {0, i, i + 1});
    return fan;
}

}  // namespace

ENGINE_COMPONENT(CreateSector);

void CreateSector::Create(float radius, float angle) {
    Node().GetOrAddComponent<engine::MeshRenderer>()->mesh = FanMesh(radius, angle);
    // Keeps OnStart, should it still run, from replacing this mesh with the default one.
    created_ = true;
    engine::Destroy(this);
}

void CreateSector::OnStart() {
    if (!created_) Create(kDefaultRadius, kDefaultAngle);
}

}  // namespace Tavrin
