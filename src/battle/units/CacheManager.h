#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Lifetime.h"
#include "battle/scene/level/LevelEnums.h"
#include "engine/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {
class SceneObject;
}

namespace kit {
class SpawnPool;
}

namespace Tavrin {

class Skill;
class SkillEffectBase;

// Recycles what a battle makes and drops all the time: casts, skill effects and instances of templates.
class CacheManager : public base::Tracked {
public:
    static CacheManager& GetInstance();

    // The taker initialises what it gets, and frees it once.
    std::shared_ptr<Skill> GetFreeSkill();
    void FreeSkill(std::shared_ptr<Skill> skill);
    // Null when the effect table has no such row.
    std::shared_ptr<SkillEffectBase> GetFreeSkillEffect(const std::string& name);
    void FreeSkillEffect(std::shared_ptr<SkillEffectBase> effect);

    // Registers the object as the template of its name; false when that name is taken.
    bool RealCachToPool(engine::SceneObject* object);
    // The same, but an object that is refused is destroyed.
    void CachOrDestroy(engine::SceneObject* object);
    void AddCache(const std::string& path);
    // Null unless a template with the path's file name is registered.
    engine::Ref<engine::SceneObject> Spawn(const std::string& path, engine::Vec3 position,
                                           engine::Quat rotation);
    // True when the object went back to the pool; any other object is destroyed at once.
    bool Despawn(engine::SceneObject* object);
    // Forgets every template.
    void DestroyPool();

    // Registers, over the next frames, the templates that the coming level needs.
    void InitPool(eLevelType levelType);
    // False while that is under way.
    bool LoadFinish() const { return !loading_.IsRunning(); }

private:
    kit::SpawnPool& Pool();
    engine::Routine LoadAndCach(eLevelType levelType);

    std::vector<std::shared_ptr<Skill>> freeSkills_;
    std::unordered_map<std::string, std::deque<std::shared_ptr<SkillEffectBase>>> freeEffects_;
    engine::Ref<kit::SpawnPool> spawnPool_;
    std::vector<engine::Ref<engine::SceneObject>> templates_;
    engine::RoutineHandle loading_;
};

}  // namespace Tavrin
