#include "LabelChecker.h"

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "base/Text.h"
#include "data/store/LocalizationInfo.h"
#include "engine/scene/SceneObject.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/text/TextBlock.h"
#include "kit/widgets/text/TextLanguage.h"

namespace Tavrin::Content {

LabelChecker::LabelChecker(const SourceTables& tables, std::vector<std::string>& problems)
    : problems_(problems) {
    const auto texts = tables.find("Localization");
    if (texts == tables.end()) return;
    for (const SourceRow& row : texts->second) texts_[base::Trim(row["name"])] = row;
}

namespace {

// What a template leaves inactive shows only when a screen turns it on, and the screen's play scripts look at
// it then.
bool ShowsAsMade(const engine::SceneObject& node) {
    for (const engine::SceneObject* at = &node; at; at = at->Parent().Get()) {
        if (!at->ActiveSelf()) return false;
    }
    return true;
}

}  // namespace

void LabelChecker::Check(const std::string& path, const engine::SceneObject& root) {
    for (const engine::Ref<kit::Label>& label : root.GetComponentsInChildren<kit::Label>(true)) {
        if (ShowsAsMade(label->Node()))
            CheckLabel(fmt::format("templates/{}.json: {}", path, label->Node().Path()), *label);
    }
}

void LabelChecker::CheckLabel(const std::string& place, const kit::Label& label) {
    const float shown = label.fontSize * label.ShownScale();
    if (shown < kit::Label::kReadableFontSize - kit::Label::kShownSizeTolerance) {
        problems_.push_back(fmt::format("{}: its text shows at {:.1f} pixels, below the readable {}", place,
                                        shown, kit::Label::kReadableFontSize));
        return;
    }
    const auto text = texts_.find(base::Trim(label.Key()));
    if (text == texts_.end()) return;

    std::string language;
    kit::Label::SetTextProvider([&](const std::string&) { return text->second[language]; });
    for (const eLocalLanguage each : base::EnumValues<eLocalLanguage>()) {
        if (each == eLocalLanguage::none) continue;
        language = base::EnumName(each);
        if (text->second[language].find('{') != std::string::npos) continue;
        kit::TextLanguage::Set(LocalizationInfo::LanguageTag(each));
        if (!label.Block().Whole()) {
            problems_.push_back(fmt::format("{}: {} in {} does not fit", place, label.Key(), language));
        } else if (!label.Readable()) {
            problems_.push_back(fmt::format(
                "{}: {} in {} shrinks to {:.1f} pixels, below the readable {}", place, label.Key(), language,
                label.Block().FontSize() * label.ShownScale(), kit::Label::kReadableFontSize));
        }
    }
    kit::Label::SetTextProvider(nullptr);
    kit::TextLanguage::Set("");
}

}  // namespace Tavrin::Content
