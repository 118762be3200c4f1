/*
 * Runs delayed loads as routines on one shared persistent object. Each static request starts a
 * coroutine there, which waits out the delay, loads in a single step and then hands the result to
 * the callback. AsyncRes takes the same path with its own Keep as the callback, so the result is
 * stored before it is passed on.
 */
#include "assets/AsyncLoad.h"

#include "base/FirstUse.h"
#include "core/util/CTools.h"
#include "engine/render/Art.h"
#include "engine/resources/Resources.h"

namespace Tavrin {

namespace {

using engine::SceneObject;

// The path is taken by value because the coroutine runs on after the caller's string may be gone.
engine::Routine PlaceLater(std::string path, engine::Ref<SceneObject> parent, Callback<SceneObject*> onLoaded,
                           float delay) {
    co_await engine::Seconds(delay);
    if (parent) onLoaded(CTools::loadPrefab(path, parent, true));
}

Resource LoadAnyResource(std::string_view path) {
    if (engine::Resources::HasTemplate(path)) return engine::Resources::LoadTemplate(path);
    if (const engine::Texture* texture = engine::Art::FindTexture(path)) return texture;
    if (const engine::AudioClip clip = engine::AudioClip::Load(path)) return clip;
    if (std::optional<std::string> text = engine::Resources::LoadText(path)) return std::move(*text);
    // A path that matches nothing gives the monostate alternative, and loadObject still calls back
    // with it.
    return {};
}

engine::Routine loadObject(std::string path, AsyncLoad::ObjectDelegate onLoaded, float delay,
                           AsyncLoad::Arguments args) {
    co_await engine::Seconds(delay);
    onLoaded(LoadAnyResource(path), args);
}

}  // namespace

AsyncLoad& AsyncLoad::inst() {
    auto& host = base::FirstUse<engine::Ref<AsyncLoad>>();
    if (!host) host = CTools::CreateSolePersistent("AsyncLoad")->AddComponent<AsyncLoad>();
    return *host;
}

void AsyncLoad::loadPrefab(const std::string& path, SceneObject* parent, Callback<SceneObject*> onLoaded,
                           float delay) {
    inst().StartRoutine(PlaceLater(path, parent, std::move(onLoaded), delay));
}

void AsyncLoad::loadResource(const std::string& path, ObjectDelegate onLoaded, float delay, Arguments args) {
    inst().StartRoutine(loadObject(path, std::move(onLoaded), delay, std::move(args)));
}

void AsyncRes::loadResource(const std::string& path, float delay, AsyncLoad::Arguments args) {
    AsyncLoad::loadResource(path, {this, &AsyncRes::Keep}, delay, std::move(args));
}

void AsyncRes::Keep(const Resource& object, const AsyncLoad::Arguments& args) {
    // Stored first, so that a handler reading obj() already sees the new result.
    obj_ = object;
    onObjLoaded(object, args);
}

}  // namespace Tavrin
