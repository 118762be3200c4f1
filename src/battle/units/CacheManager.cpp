/*
 * Keeps finished casts and effects on free lists, and scene objects in a spawn pool that is built
 * on first need. A template enters the pool under its cleaned name, and Spawn() finds it again by
 * the file name in a path, so nothing can be spawned before its template is registered. InitPool()
 * fills the pool from a routine that runs a CachePreload, whose loads come back through
 * CachOrDestroy().
 */
#include "battle/units/CacheManager.h"

#include "base/FirstUse.h"
#include "base/Text.h"
#include "battle/units/CachePreload.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/Skill.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "kit/pool/SpawnPool.h"

namespace Tavrin {
namespace {

constexpr kit::PoolSettings kPoolSettings{
    .preloadAmount = 1, .cullDespawned = true, .cullAbove = 2, .cullDelay = 8, .cullMaxPerPass = 2};
constexpr float kPreloadDelay = 0.3f;

// Cuts a path down to the name that templates go by: "Particle/Common/hit.prefab" gives "hit".
// Without a slash rfind() yields npos, which plus one wraps to 0, and without a dot the whole file
// name stays.
std::string_view TemplateName(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

}  // namespace

CacheManager& CacheManager::GetInstance() {
    return base::FirstUse<CacheManager>();
}

std::shared_ptr<Skill> CacheManager::GetFreeSkill() {
    if (freeSkills_.empty()) return std::make_shared<Skill>();
    std::shared_ptr<Skill> skill = std::move(freeSkills_.back());
    freeSkills_.pop_back();
    return skill;
}

void CacheManager::FreeSkill(std::shared_ptr<Skill> skill) {
    freeSkills_.push_back(std::move(skill));
}

std::shared_ptr<SkillEffectBase> CacheManager::GetFreeSkillEffect(const std::string& name) {
    const auto waiting = freeEffects_.find(name);
    if (waiting == freeEffects_.end() || waiting->second.empty()) {
        auto effect = std::make_shared<SkillEffectBase>(name);
        // An effect built without a table row is told by its empty name, and is dropped here.
        return effect->skillEffectName().empty() ? nullptr : effect;
    }
    std::shared_ptr<SkillEffectBase> effect = std::move(waiting->second.front());
    waiting->second.pop_front();
    return effect;
}

void CacheManager::FreeSkillEffect(std::shared_ptr<SkillEffectBase> effect) {
    // The queue is found before the move, since the pointer is empty afterwards and can no longer
    // give the name.
    auto& waiting = freeEffects_[effect->skillEffectName()];
    waiting.push_back(std::move(effect));
}

kit::SpawnPool& CacheManager::Pool() {
    if (!spawnPool_) {
        spawnPool_ = kit::SpawnPool::Create("GameObjectCache");
        spawnPool_->Node().MakePersistent();
    }
    return *spawnPool_;
}

bool CacheManager::RealCachToPool(engine::SceneObject* object) {
    if (!object) return false;
    // A copy called "hit(Clone)" is registered as "hit", the name that Spawn() looks for.
    object->SetName(base::Replace(object->Name(), "(Clone)", ""));
    if (Pool().HasTemplate(object->Name())) return false;

    object->SetActive(false);
    object->SetParent(&Pool().Node());
    Pool().AddTemplate(*object, kPoolSettings);
    templates_.emplace_back(object);
    return true;
}

void CacheManager::CachOrDestroy(engine::SceneObject* object) {
    if (!RealCachToPool(object)) engine::DestroyImmediate(object);
}

void CacheManager::AddCache(const std::string& path) {
    Utility::LoadPrefab(path, {this, &CacheManager::CachOrDestroy});
}

engine::Ref<engine::SceneObject> CacheManager::Spawn(const std::string& path, engine::Vec3 position,
                                                     engine::Quat rotation) {
    return spawnPool_ ? spawnPool_->Spawn(TemplateName(path), position, rotation) : nullptr;
}

bool CacheManager::Despawn(engine::SceneObject* object) {
    if (object && spawnPool_ && spawnPool_->Despawn(object)) return true;
    engine::DestroyImmediate(object);
    return false;
}

void CacheManager::DestroyPool() {
    // The list is emptied first; templates that are already gone are skipped, and the pool itself
    // stays.
    for (const auto& source : std::exchange(templates_, {})) {
        if (!source) continue;
        Pool().RemoveTemplate(source->Name());
        engine::Destroy(source);
    }
    DebugManager::Log("CacheManager::DestroyPool");
}

void CacheManager::InitPool(eLevelType levelType) {
    loading_.Stop();
    loading_ = engine::StartRoutine(*this, LoadAndCach(levelType));
}

engine::Routine CacheManager::LoadAndCach(eLevelType levelType) {
    co_await engine::Seconds(kPreloadDelay);
    if (levelType != eLevelType::InstanceLevel) co_return;
    // Lives in the routine's frame, because its callbacks need it until the last load has arrived.
    CachePreload preload;
    preload.Start();
    while (!preload.Finished()) co_await engine::NextFrame();
}

}  // namespace Tavrin
