#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Loads a template after a delay of game time, and at the earliest in the next frame.
class AsyncLoad : public engine::Behaviour {
public:
    using Arguments = std::vector<std::any>;
    using ObjectDelegate = Callback<engine::SceneObject*, const Arguments&>;

    static AsyncLoad& inst();

    // Makes an instance under the parent. There is no answer when the parent is gone by then.
    static void loadPrefab(const std::string& path, engine::SceneObject* parent,
                           Callback<engine::SceneObject*> onLoaded, float delay);
    // Hands over the template itself, or null.
    static void loadResource(const std::string& path, ObjectDelegate onLoaded, float delay, Arguments args);
};

// One delayed load that keeps its result.
class AsyncRes : public base::Tracked {
public:
    void loadResource(const std::string& path, float delay, AsyncLoad::Arguments args);
    engine::Ref<engine::SceneObject> obj() const { return obj_; }

    AsyncLoad::ObjectDelegate onObjLoaded;

private:
    void Keep(engine::SceneObject* object, const AsyncLoad::Arguments& args);

    engine::Ref<engine::SceneObject> obj_;
};

}  // namespace Tavrin
