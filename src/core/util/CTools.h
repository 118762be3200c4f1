#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Callback.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace Tavrin {

// Small helpers for templates, scene objects and the tables that servers write in Lua syntax.
class CTools {
public:
    using SceneObject = engine::SceneObject;
    using VoidDelegate = Callback<>;
    using TextMap = base::OrderedMap<std::string, std::string>;

    // An instance of the template, or null. `reset` puts it at its parent's origin with scale one.
    static engine::Ref<SceneObject> loadPrefab(std::string_view path, SceneObject* parent = nullptr,
                                               bool reset = true);
    // The same, always reset, through a cache that also remembers misses. The rotation stays.
    static engine::Ref<SceneObject> loadPrefab(const std::string& path, SceneObject* parent,
                                               engine::Vec3 position, engine::Quat rotation);
    static void ClearLoadedObj();
    // An instance at that pose; a zero position or an identity rotation keeps the template's own.
    static engine::Ref<SceneObject> InstantiatePlaced(const SceneObject& prefab, engine::Vec3 position,
                                                      engine::Quat rotation);
    // A new object that outlives scenes, after destroying any other of that name.
    static engine::Ref<SceneObject> CreateSolePersistent(const std::string& name);

    // A copy beside the object.
    static engine::Ref<SceneObject> Clone(const SceneObject* object);
    static engine::Ref<SceneObject> Clone(const SceneObject* object, std::string name);
    // These ignore a missing object.
    static void showAll(SceneObject* object, bool show);
    static void setLayer(SceneObject* object, int layer);
    static void destroyChildrenImmediate(SceneObject* node);

    // Counts 1 for each UTF-16 unit below 256 and 2 for any other.
    static int getStrBytesCount(std::string_view text);

    // {["a"]="1",b=2}; a repeated key keeps its first value and logs an error.
    static TextMap strToDic(std::string_view text);
    // The same with numbers; throws std::invalid_argument for a value that is none.
    static base::OrderedMap<std::string, float> strToDic2(std::string_view text);
    // [a]='x',b=y
    static TextMap strToStrDic(std::string_view text);
    // a={x=1,y=2},[b]={z=3}
    static base::OrderedMap<std::string, TextMap> strToDicDic(std::string_view text);
    // [a]=1,[b]=2; a piece without "=" gives an empty pair, and a text too short for one pair gives nothing.
    static std::optional<std::vector<std::pair<std::string, std::string>>> strToStrArr(std::string_view text);
};

}  // namespace Tavrin
