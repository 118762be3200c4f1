#include <benchmark/benchmark.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"

namespace {

constexpr float kFrame = 1.0f / 36;
constexpr float kLaneWidth = 3;
constexpr float kLaneLengthEach = 2;  // So that a unit touches about as many others however many there are.

class Listener : public engine::Component, public engine::ContactListener {
public:
    void OnContact(engine::Collider&) override {}
};

// Units standing along a lane, a third of them listening: the search for contacts in a frame's fixed steps.
void FindContacts(benchmark::State& state) {
    const auto units = static_cast<int>(state.range(0));
    const float halfLength = units * kLaneLengthEach / 2;
    engine::Random::Seed(1);
    for (int i = 0; i < units; ++i) {
        const engine::Ref<engine::SceneObject> node = engine::SceneObject::Create("Unit");
        node->SetPosition(
            {engine::Random::Range(-halfLength, halfLength), engine::Random::Range(0.0f, kLaneWidth), 0});
        node->AddComponent<engine::SphereCollider>();
        if (i % 3 == 0) node->AddComponent<Listener>();
    }
    for (auto _ : state) engine::Scene::Get().Step(kFrame);
    engine::ResetEverything();
}
BENCHMARK(FindContacts)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
