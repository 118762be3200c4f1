#include "engine/resources/AssetBundle.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Text.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {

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
    const std::string path = base::Format("Bundles/{0}/{1}", digest_, name);
    if (!Resources::HasTemplate(path)) Resources::AddTemplate(path, assets_[name]);
    const Ref<SceneObject> loaded = Resources::LoadTemplate(path);
    return loaded ? std::optional(loaded) : std::nullopt;
}

}  // namespace engine
