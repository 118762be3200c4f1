#include "Check.h"

#include <fmt/format.h>

#include <set>

#include "base/Text.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Art.h"
#include "engine/resources/Resources.h"
#include "kit/animation/SkeletonData.h"

namespace Tavrin::Content {
namespace {

using engine::AssetUse;

// Looks up the assets that content names.
class AssetChecker {
public:
    AssetChecker(const SourceTables& tables, std::vector<std::string>& problems) : problems_(problems) {
        const auto texts = tables.find("Localization");
        if (texts == tables.end()) return;
        for (const SourceRow& row : texts->second) textKeys_.insert(base::Trim(row.cells["name"].Text()));
    }

    void Check(const AssetUse& use) {
        if (!Exists(use)) {
            problems_.push_back(fmt::format("{}: there is no {} \"{}\"", use.place, use.kind, use.name));
        } else if (use.kind == "skeleton" && checkedSkeletons_.insert(use.name).second) {
            CheckSlots(use.name);
        }
    }

private:
    // No asset is of a kind that is not listed here, so a misspelt kind shows too.
    bool Exists(const AssetUse& use) const {
        if (use.kind == "sprite") return engine::Art::FindSprite(use.name);
        if (use.kind == "texture") return engine::Art::FindTexture(use.name);
        if (use.kind == "sound") return static_cast<bool>(engine::AudioClip::Load(use.name));
        if (use.kind == "template") return engine::Resources::HasTemplate(use.name);
        if (use.kind == "skeleton") return kit::SkeletonData::Load(use.name);
        return use.kind == "text" && textKeys_.contains(base::Trim(use.name));
    }

    void CheckSlots(const std::string& skeleton) {
        for (const kit::SkeletonData::Slot& slot : kit::SkeletonData::Load(skeleton)->slots) {
            if (!slot.attachment) continue;
            Check({"sprite", slot.attachment->sprite,
                   fmt::format("skeletons/{}.json: {}", skeleton, slot.name)});
        }
    }

    std::set<std::string> textKeys_;
    std::set<std::string> checkedSkeletons_;
    std::vector<std::string>& problems_;
};

}  // namespace

std::vector<std::string> CheckTemplates(const SourceTables& tables) {
    std::vector<std::string> problems;
    AssetChecker assets(tables, problems);
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        const engine::TemplateReport report = engine::Resources::InspectTemplate(path);
        problems.insert(problems.end(), report.problems.begin(), report.problems.end());
        for (const AssetUse& use : report.assets) assets.Check(use);
    }
    return problems;
}

}  // namespace Tavrin::Content
