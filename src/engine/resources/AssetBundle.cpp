/*
 * Reads a bundle from JSON bytes, hands out its texts and templates by name, and keeps bundle
 * bytes in files on the device. Templates are registered in Resources on first load, under a path
 * made from the digest of the bundle's bytes, and instances are looked up through that path.
 * BundleCache stores bytes as given; they are parsed only on opening.
 */
#include "engine/resources/AssetBundle.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Hashing the address gives a name that is legal in a file path. Each version has its own file, so
// storing one does not overwrite another.
std::string CacheFile(std::string_view url, int version) {
    return base::Format("{0}/BundleCache/{1}/{2}", Application::DataFolder(), base::ToHex(base::Md5(url)),
                        version);
}

}  // namespace

std::optional<AssetBundle> AssetBundle::FromBytes(std::string_view bytes) {
    AssetBundle bundle;
    bundle.assets_ = base::Json::Parse(bytes);
    if (!bundle.assets_.IsObject()) return std::nullopt;
    bundle.digest_ = base::ToHex(base::Md5(bytes));
    return bundle;
}

template <>
std::optional<std::string> AssetBundle::Load(std::string_view name) const {
    return assets_[name].IsString() ? std::optional(assets_[name].AsString()) : std::nullopt;
}

template <>
std::optional<Ref<SceneObject>> AssetBundle::Load(std::string_view name) const {
    if (!assets_[name].IsObject()) return std::nullopt;
    const std::string path = TemplatePath(name);
    // A second load, also from another bundle with equal bytes, finds the template already there
    // and uses it again.
    if (!Resources::HasTemplate(path)) Resources::AddTemplate(path, assets_[name]);
    const Ref<SceneObject> loaded = Resources::LoadTemplate(path);
    return loaded ? std::optional(loaded) : std::nullopt;
}

std::optional<std::string> AssetBundle::MainText() const {
    return assets_[0].IsString() ? std::optional(assets_[0].AsString()) : std::nullopt;
}

// Bundles with equal bytes share these paths, so this unloads the templates for all of them.
void AssetBundle::UnloadLoadedObjects() const {
    for (const std::string& name : assets_.Keys()) Resources::RemoveTemplate(TemplatePath(name));
}

std::string AssetBundle::TemplatePath(std::string_view name) const {
    return base::Format("Bundles/{0}/{1}", digest_, name);
}

bool BundleCache::Holds(std::string_view url, int version) {
    return base::FileExists(CacheFile(url, version));
}

bool BundleCache::Store(std::string_view url, int version, std::string_view bytes) {
    return base::WriteFileAtomic(CacheFile(url, version), bytes);
}

std::optional<AssetBundle> BundleCache::Open(std::string_view url, int version) {
    // A file that cannot be read takes the same way through FromBytes as one with bad contents.
    return AssetBundle::FromBytes(base::ReadFile(CacheFile(url, version)).value_or(""));
}

}  // namespace engine
