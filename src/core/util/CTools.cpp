/*
 * Makes, copies and clears scene objects, and parses flat and nested key-value texts into ordered
 * tables. Both loadPrefab forms end in PutUnder, but only the one that takes a pose goes through
 * the shared template cache, which holds its entries until ClearLoadedObj. The parsers split at
 * commas and equals signs without any escaping, so a quoted value cannot contain either;
 * strToDicDic first separates entries by brace depth and hands each body to strToStrDic.
 */
#include "core/util/CTools.h"

#include <ranges>
#include <stdexcept>
#include <unordered_map>

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace Tavrin {
namespace {

using ObjectRef = engine::Ref<engine::SceneObject>;
using TemplateCache = std::unordered_map<std::string, ObjectRef>;

// Two rotations whose dot product is above this count as the same.
constexpr float kSameRotation = 0.999999f;

TemplateCache& LoadedObjects() {
    return base::FirstUse<TemplateCache, CTools>();
}

// The parent is set first, because the local scale and position that follow are relative to it. A
// null object passes through, so callers need not check the instantiation.
ObjectRef PutUnder(ObjectRef object, engine::SceneObject* parent, bool reset) {
    if (!object) return nullptr;
    if (parent) object->SetParent(parent);
    if (reset) {
        object->SetLocalScale(engine::kOne);
        object->SetLocalPosition(engine::kZero);
    }
    return object;
}

std::string WithoutEnds(const std::string& text) {
    return text.size() < 2 ? "" : text.substr(1, text.size() - 2);
}

// Only the opening character is tested; the last one is dropped with it, so "[a]" gives "a" and a
// lone "[" gives an empty text.
std::string Unwrap(const std::string& text, char opening) {
    return text.starts_with(opening) ? WithoutEnds(text) : text;
}

template <class Value, class Convert>
base::OrderedMap<std::string, Value> ReadLuaTable(std::string_view text, Convert convert) {
    base::OrderedMap<std::string, Value> table;
    for (const std::string& piece : base::Split(base::TrimEnd(base::TrimStart(text, "{"), "}"), ',')) {
        const std::vector<std::string> sides = base::Split(piece, '=');
        // A piece without exactly one equals sign is skipped silently, so x=1=2 leaves no entry.
        if (sides.size() != 2) continue;
        const std::string key = base::Trim(base::TrimEnd(base::TrimStart(sides[0], "["), "]"), "\"");
        const Value value = convert(base::Trim(sides[1], "\""));
        if (!table.emplace(key, value).second) {
            engine::Log::Error(
                base::Format("strToDic error: dumplicated key for serverLuaTable{0}={1}", key, value));
        }
    }
    return table;
}

}  // namespace

ObjectRef CTools::loadPrefab(std::string_view path, SceneObject* parent, bool reset) {
    return PutUnder(engine::Instantiate(engine::Resources::LoadTemplate(path)), parent, reset);
}

ObjectRef CTools::loadPrefab(const std::string& path, SceneObject* parent, engine::Vec3 position,
                             engine::Quat rotation) {
    if (!LoadedObjects().contains(path)) LoadedObjects()[path] = engine::Resources::LoadTemplate(path);
    const ObjectRef prefab = LoadedObjects()[path];
    return prefab ? PutUnder(InstantiatePlaced(*prefab, position, rotation), parent, true) : ObjectRef();
}

// A path that failed to load is tried again only after this.
void CTools::ClearLoadedObj() {
    LoadedObjects().clear();
}

ObjectRef CTools::InstantiatePlaced(const SceneObject& prefab, engine::Vec3 position, engine::Quat rotation) {
    if (engine::Near(position, engine::kZero)) position = prefab.Position();
    // Against the identity the dot product is the cosine of half the angle, so a turn of less than
    // about 0.16 degrees also counts as none.
    if (engine::Quat::Dot(rotation, {}) > kSameRotation) rotation = prefab.Rotation();
    return engine::Instantiate(&prefab, position, rotation);
}

ObjectRef CTools::CreateSolePersistent(const std::string& name) {
    while (const ObjectRef stray = engine::Scene::Get().Find(name)) {
        engine::DestroyImmediate(stray);
        // It is in the middle of its own destruction, and will go by itself.
        if (stray) break;
    }
    const ObjectRef object = SceneObject::Create(name);
    object->MakePersistent();
    return object;
}

ObjectRef CTools::Clone(const SceneObject* object) {
    return object ? engine::Instantiate(object, object->Parent()) : ObjectRef();
}

ObjectRef CTools::Clone(const SceneObject* object, std::string name) {
    const ObjectRef copy = Clone(object);
    if (copy) copy->SetName(std::move(name));
    return copy;
}

void CTools::showAll(SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

void CTools::setLayer(SceneObject* object, int layer) {
    if (object) object->SetLayerOfTree(layer);
}

void CTools::destroyChildrenImmediate(SceneObject* node) {
    if (!node) return;
    // Taken before the loop, so that destroying a child does not disturb the walk.
    const std::vector<ObjectRef> children = node->Children();
    for (const ObjectRef& child : children | std::views::reverse) engine::DestroyImmediate(child);
}

int CTools::getStrBytesCount(std::string_view text) {
    int count = 0;
    // A character outside the basic plane is two units and so counts 4.
    for (const char16_t unit : base::ToUtf16(text)) count += unit <= 0xFF ? 1 : 2;
    return count;
}

CTools::TextMap CTools::strToDic(std::string_view text) {
    return ReadLuaTable<std::string>(text, [](std::string value) { return value; });
}

base::OrderedMap<std::string, float> CTools::strToDic2(std::string_view text) {
    return ReadLuaTable<float>(text, [](const std::string& value) {
        const std::optional<float> number = base::ParseFloat(value);
        if (!number) throw std::invalid_argument("Not a number: " + value);
        return *number;
    });
}

CTools::TextMap CTools::strToStrDic(std::string_view text) {
    TextMap table;
    for (const std::string& piece : base::Split(text, ',')) {
        const std::vector<std::string> sides = base::Split(piece, '=');
        // Sides after the second are ignored, and a repeated key silently keeps its first value.
        if (sides.size() >= 2) table.emplace(Unwrap(sides[0], '['), Unwrap(sides[1], '\''));
    }
    return table;
}

// For a={x=1,y=2},[b]={z=3} the braces are dropped, so the first entry ends at the outer comma
// with key "a" and value "x=1,y=2", which strToStrDic then splits.
base::OrderedMap<std::string, CTools::TextMap> CTools::strToDicDic(std::string_view text) {
    base::OrderedMap<std::string, TextMap> tables;
    std::string key;
    std::string value;
    bool inValue = false;
    const auto endEntry = [&] {
        tables.emplace(Unwrap(std::exchange(key, {}), '['), strToStrDic(std::exchange(value, {})));
        inValue = false;
    };

    int depth = 0;
    for (const char c : text) {
        if (c == '{') {
            ++depth;
        } else if (c == '}' && depth > 0) {
            // A closing brace without an opening one does not get here and is kept as text.
            --depth;
        } else if (c == '=' && depth == 0) {
            inValue = true;
        } else if (c == ',' && depth == 0) {
            endEntry();
        } else {
            (inValue ? value : key) += c;
        }
    }
    // No comma follows the last entry, so it is closed here; after a trailing comma the key is
    // empty and nothing is added.
    if (!key.empty()) endEntry();
    return tables;
}

std::optional<std::vector<std::pair<std::string, std::string>>> CTools::strToStrArr(std::string_view text) {
    constexpr int kShortestPair = 3;
    if (base::Utf8Length(text) < kShortestPair) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& piece : base::Split(text, ',')) {
        const std::vector<std::string> sides = base::Split(piece, '=');
        auto& pair = pairs.emplace_back();
        // The key loses its first and last character whatever they are, so it must come in
        // brackets; the value stays as written.
        if (sides.size() >= 2) pair = {WithoutEnds(sides[0]), sides[1]};
    }
    return pairs;
}

}  // namespace Tavrin
