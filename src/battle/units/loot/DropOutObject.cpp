/*
 * Places a dropped reward on walkable ground, lets it avoid its neighbours for a moment, and
 * removes it after autoFlyDelayTimer seconds. OnStart does the setup and schedules the two later
 * steps, StopAvoidingObstacles and Vanish. Sound and effect are chosen by itemType from one table,
 * and the effect is an object of its own, apart from the drop.
 */
#include "battle/units/loot/DropOutObject.h"

#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/units/loot/Ground.h"
#include "core/AudioMgr.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Navigation.h"
#include "engine/resources/Fields.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr float kRadius = 0.5f;
// Long enough for a heap of drops to spread out.
constexpr float kSettleSeconds = 0.3f;
constexpr float kFullTurn = 360;

struct PickUp {
    std::string_view itemType;
    const char* sound;
    const char* effect;
};

// A further item type needs no more than a row here, since Vanish searches this table.
constexpr PickUp kPickUps[] = {
    {"jinbi", "Sound/UI/Gold_E", "Prefab/Particle/Diaoluo_Wupin/Diaoluo_Jibi_Shiqu01"},
    {"baoxiang", "Sound/UI/Box_E", "Prefab/Particle/Diaoluo_Wupin/Diaoluo_Baoxiang01_Shiqu01"},
    {"suipian", "Sound/UI/Spirit_E", "Prefab/Particle/Diaoluo_Wupin/Diaoluo_Suipian_Shiqu01"},
};

void Present(const PickUp& pickUp, engine::Vec3 position) {
    AudioMgr::playSound(pickUp.sound);
    // The position is captured by value, because the prefab may arrive after Vanish has destroyed
    // the drop.
    Utility::LoadPrefab(pickUp.effect, [position](engine::SceneObject* effect) {
        if (!effect) return;
        effect->SetPosition(position);
        effect->SetRotation({});
        effect->GetOrAddComponent<EffectBehaviour>()->WaitToDestroy();
    });
}

}  // namespace

ENGINE_COMPONENT(DropOutObject);

void DropOutObject::Describe(engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields("itemType", itemType);
    fields("autoFlyDelayTimer", autoFlyDelayTimer);
}

void DropOutObject::OnStart() {
    const auto collider = Node().GetOrAddComponent<engine::SphereCollider>();
    collider->radius = kRadius;
    collider->SetEnabled(true);
    Node().GetOrAddComponent<engine::NavAgent>()->obstacleAvoidance = engine::ObstacleAvoidance::High;
    // Needs the agent added just above: PutOnGround switches on the agent it finds, or off when no
    // walkable point is near.
    SetToClosestNavMeshPos();
    Node().SetEulerAngles({0, engine::Random::Range(0.0f, kFullTurn), 0});
    Invoke(&DropOutObject::StopAvoidingObstacles, kSettleSeconds);
    Invoke(&DropOutObject::Vanish, autoFlyDelayTimer);
}

void DropOutObject::SetToClosestNavMeshPos() {
    if (PutOnGround(Node())) return;
    DebugManager::LogWarning("DropOutObject::SetToClosestNavMeshPos: Could not find position on NavMesh!");
}

void DropOutObject::StopAvoidingObstacles() {
    GetComponent<engine::NavAgent>()->obstacleAvoidance = engine::ObstacleAvoidance::None;
}

void DropOutObject::Vanish() {
    for (const PickUp& pickUp : kPickUps) {
        if (pickUp.itemType == itemType) Present(pickUp, Node().Position());
    }
    // Also reached when no row matched, so an unknown type still disappears. It comes after
    // Present, which is given the node's position.
    engine::Destroy(&Node());
}

}  // namespace Tavrin
