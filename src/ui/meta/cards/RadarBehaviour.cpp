/*
 * Turns four values into a mesh of four corners, each lying on its own axis at a distance in
 * proportion to its value.
 */
#include "ui/meta/cards/RadarBehaviour.h"

#include "data/records/attr/HeroAttrInfo.h"
#include "engine/resources/Fields.h"
#include "ui/framework/widgets/UIMesh.h"

namespace Tavrin {
namespace {

constexpr float kAxisLength = 10;

float Reach(int value) {
    // A value of 50 reaches 50 * 10 / 100 = 5. Nothing is clamped, so 120 would reach 12, past the
    // axis end.
    return static_cast<float>(value) * kAxisLength / RadarBehaviour::kTopValue;
}

}  // namespace

ENGINE_COMPONENT(RadarBehaviour);

void RadarBehaviour::set(const std::shared_ptr<HeroAttrInfo>& attributes) {
    if (attributes) creatPolygon(*attributes);
}

void RadarBehaviour::creatPolygon(const HeroAttrInfo& attributes) {
    engine::Mesh& mesh = GetComponent<UIMesh>()->mesh;
    mesh.vertices = {{-Reach(attributes.z()), 0, 0},
                     {0, -Reach(attributes.m()), 0},
                     {Reach(attributes.w()), 0, 0},
                     {0, Reach(attributes.t()), 0}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {1, 0}};
    // Two triangles share the left-right edge: the first is the lower half, the second the upper.
    mesh.triangles = {0, 2, 1, 0, 3, 2};
}

}  // namespace Tavrin
