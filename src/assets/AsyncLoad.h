#pragma once

#include <any>
#include <string>
#include <variant>
#include <vector>

#include "core/Callback.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Tavrin {

// What the built-in resources hold at a path: a template, else a texture, a sound or a text; none when
// nothing is there.
using Resource = std::variant<std::monostate, engine::Ref<engine::SceneObject>, const engine::Texture*,
                              engine::AudioClip, std::string>;

// Loads a template or another resource after a delay of game time, and at the earliest in the next frame.
class AsyncLoad : public engine::Behaviour {
public:
    using Arguments = std::vector<std::any>;
    using ObjectDelegate = Callback<const Resource&, const Arguments&>;

    static AsyncLoad& inst();

    // Makes an instance under the parent. There is no answer when the parent is gone by then.
    static void loadPrefab(const std::string& path, engine::SceneObject* parent,
                           Callback<engine::SceneObject*> onLoaded, float delay);
    static void loadResource(const std::string& path, ObjectDelegate onLoaded, float delay, Arguments args);
};

// One delayed load that keeps its result.
class AsyncRes : public base::Tracked {
public:
    void loadResource(const std::string& path, float delay, AsyncLoad::Arguments args);
    const Resource& obj() const { return obj_; }

    AsyncLoad::ObjectDelegate onObjLoaded;

private:
    void Keep(const Resource& object, const AsyncLoad::Arguments& args);

    Resource obj_;
};

}  // namespace Tavrin
