/*
 * Checks that named assets exist and reports those that do not, with the place that names them.
 * Check asks Exists, which picks the lookup by kind, and a skeleton that exists has its slots'
 * sprites sent back through Check. The problem list belongs to the caller and must outlive the
 * checker.
 */
#include "AssetChecker.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Art.h"
#include "kit/animation/SkeletonData.h"

namespace Tavrin::Content {

using engine::AssetUse;

AssetChecker::AssetChecker(const SourceTables& tables, std::vector<std::string>& problems)
    : problems_(problems) {
    // Without a Localization table textKeys_ stays empty, so any text key is then reported as
    // missing.
    const auto texts = tables.find("Localization");
    if (texts == tables.end()) return;
    for (const SourceRow& row : texts->second) textKeys_.insert(base::Trim(row["name"]));
}

void AssetChecker::Check(const AssetUse& use) {
    // A missing skeleton is not entered in checkedSkeletons_, so each use of it gets its own line.
    if (!Exists(use)) {
        problems_.push_back(fmt::format("{}: there is no {} \"{}\"", use.place, use.kind, use.name));
    } else if (use.kind == "skeleton" && checkedSkeletons_.insert(use.name).second) {
        CheckSlots(use.name);
    }
}

// No asset is of a kind that is not listed here, so a misspelt kind shows too.
bool AssetChecker::Exists(const AssetUse& use) const {
    if (use.kind == "sprite") return engine::Art::FindSprite(use.name);
    if (use.kind == "texture") return engine::Art::FindTexture(use.name);
    if (use.kind == "sound") return static_cast<bool>(engine::AudioClip::Load(use.name));
    if (use.kind == "template") return engine::Resources::HasTemplate(use.name);
    if (use.kind == "skeleton") return kit::SkeletonData::Load(use.name);
    return use.kind == "text" && textKeys_.contains(base::Trim(use.name));
}

void AssetChecker::CheckSlots(const std::string& skeleton) {
    // Check has already seen this skeleton load, so the result is dereferenced directly.
    for (const kit::SkeletonData::Slot& slot : kit::SkeletonData::Load(skeleton)->slots) {
        if (!slot.attachment) continue;
        Check({"sprite", slot.attachment->sprite, fmt::format("skeletons/{}.json: {}", skeleton, slot.name)});
    }
}

}  // namespace Tavrin::Content
