#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

// Assets that arrive as one file. The file is a JSON object of assets by name: a string is a text, and an
// object a template. What was taken from a bundle stays when the bundle goes.
class AssetBundle {
public:
    // Nothing when the bytes are no bundle.
    static std::optional<AssetBundle> FromBytes(std::string_view bytes);

    // T is std::string or Ref<SceneObject>. Nothing when the bundle has no such asset of that kind.
    template <class T>
    std::optional<T> Load(std::string_view name) const;

    // The first asset, when it is a text.
    std::optional<std::string> MainText() const;

    // Takes the bundle's templates out of the resources; their instances stay.
    void UnloadLoadedObjects() const;

private:
    std::string TemplatePath(std::string_view name) const;

    base::Json assets_;
    // Keeps the templates of different bundles apart.
    std::string digest_;
};

template <>
std::optional<std::string> AssetBundle::Load(std::string_view name) const;
template <>
std::optional<Ref<SceneObject>> AssetBundle::Load(std::string_view name) const;

// Bundles kept on this device by address and version.
class BundleCache {
public:
    static bool Holds(std::string_view url, int version);
    [[nodiscard]] static bool Store(std::string_view url, int version, std::string_view bytes);
    // Nothing when it is not held, or is damaged.
    static std::optional<AssetBundle> Open(std::string_view url, int version);
};

}  // namespace engine
