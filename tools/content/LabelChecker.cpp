/*
 * Tries label texts in the game's languages and reports those that show too small or do not fit.
 * Check picks the labels of a template, and CheckLabel tests a label's own key and then the keys
 * that NameKeys finds for its names. CheckText measures by swapping the global text provider and
 * language, so two checks must not overlap, and it resets both at the end.
 */
#include "LabelChecker.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/EnumNames.h"
#include "base/Text.h"
#include "data/store/LocalizationInfo.h"
#include "engine/scene/SceneObject.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/text/TextBlock.h"
#include "kit/widgets/text/TextLanguage.h"

namespace Tavrin::Content {
namespace {

// The columns that hold a row's name key: most tables', and the achievements'.
constexpr std::string_view kNameColumns[] = {"locName", "Name"};

// What a template leaves inactive shows only when a screen turns it on, and the screen's play scripts look at
// it then.
bool ShowsAsMade(const engine::SceneObject& node) {
    for (const engine::SceneObject* at = &node; at; at = at->Parent().Get()) {
        if (!at->ActiveSelf()) return false;
    }
    return true;
}

// "StoryChapter.*.*" matches "StoryChapter.shu.1": each * stands for one part between the dots.
bool MatchesKeyPattern(std::string_view key, std::string_view pattern) {
    const std::vector<std::string> keyParts = base::Split(key, '.');
    const std::vector<std::string> patternParts = base::Split(pattern, '.');
    // A star does not span a dot: "StoryChapter.*" has two parts and does not match the three of
    // "StoryChapter.shu.1".
    if (keyParts.size() != patternParts.size()) return false;
    for (size_t i = 0; i < keyParts.size(); ++i) {
        if (patternParts[i] != "*" && patternParts[i] != keyParts[i]) return false;
    }
    return true;
}

// "Level" names every row of the table, "Level[type=challenge]" those whose column holds the value.
struct RowsNamed {
    // In "Level[type=challenge]", 21 characters long, `open` is 5 and `equals` is 10: the column
    // is the 4 characters from 6, "type", and the value the 9 characters from 11, "challenge". A
    // source that lacks one of the three signs is taken whole as a table name, so NameKeys looks
    // up "Level[type]" as a table.
    static RowsNamed Parse(std::string_view source) {
        const size_t open = source.find('[');
        const size_t equals = source.find('=', open);
        if (open == std::string_view::npos || equals == std::string_view::npos || !source.ends_with(']'))
            return {std::string(source)};
        return {std::string(source.substr(0, open)), std::string(source.substr(open + 1, equals - open - 1)),
                std::string(source.substr(equals + 1, source.size() - equals - 2))};
    }

    bool Holds(const SourceRow& row) const { return column.empty() || row[column] == value; }

    std::string table;
    std::string column;
    std::string value;
};

// A row that `isOpen` 0 leaves out of the game.
bool IsOpen(const SourceRow& row) {
    // ParseRow leaves empty cells unset, so a row with a blank isOpen counts as open, like one in
    // a table without that column.
    return !row.cells.Has("isOpen") || row.Number("isOpen") != 0;
}

}  // namespace

LabelChecker::LabelChecker(const SourceTables& tables, std::vector<std::string>& problems)
    : tables_(tables), problems_(problems) {
    const auto texts = tables.find("Localization");
    if (texts == tables.end()) return;
    // Rows are copied under the trimmed key, and where a key repeats the last row wins.
    for (const SourceRow& row : texts->second) texts_[base::Trim(row["name"])] = row;
}

void LabelChecker::Check(const std::string& path, const engine::SceneObject& root) {
    for (const engine::Ref<kit::Label>& label : root.GetComponentsInChildren<kit::Label>(true)) {
        // A label that shows names is tried wherever it is, as a screen may show it.
        if (ShowsAsMade(label->Node()) || !label->names.empty())
            CheckLabel(fmt::format("templates/{}.json: {}", path, label->Node().Path()), *label);
    }
}

void LabelChecker::CheckLabel(const std::string& place, kit::Label& label) {
    // A label too small by its own font size gets one line and none of its texts is tried: size 40
    // at scale 0.5 shows at 20 pixels whatever the language.
    const float shown = label.fontSize * label.ShownScale();
    if (shown < kit::Label::kReadableFontSize - kit::Label::kShownSizeTolerance) {
        problems_.push_back(fmt::format("{}: its text shows at {:.1f} pixels, below the readable {}", place,
                                        shown, kit::Label::kReadableFontSize));
        return;
    }
    if (ShowsAsMade(label.Node())) CheckText(place, label, label.Key());
    if (label.names.empty()) return;
    // Both are read before the loop, since SetKey changes the label. Afterwards the key is put
    // back, or the plain text if there was no key.
    const std::string key = label.Key();
    const std::string text = label.Text();
    for (const std::string& name : NameKeys(place, label.names)) {
        label.SetKey(name);
        CheckText(place, label, name);
    }
    if (key.empty()) {
        label.SetText(text);
    } else {
        label.SetKey(key);
    }
}

void LabelChecker::CheckText(const std::string& place, const kit::Label& label, const std::string& key) {
    // A key without a row in Localization is passed over without a line.
    const auto text = texts_.find(base::Trim(key));
    if (text == texts_.end()) return;

    std::string language;
    // The provider ignores the key it is asked for and reads `language` by reference, so the
    // assignment in the loop switches the text. It refers to locals of this function and must be
    // removed before they go.
    kit::Label::SetTextProvider([&](const std::string&) { return text->second[language]; });
    for (const eLocalLanguage each : base::EnumValues<eLocalLanguage>()) {
        if (each == eLocalLanguage::none) continue;
        language = base::EnumName(each);
        if (text->second[language].find('{') != std::string::npos) continue;
        kit::TextLanguage::Set(LocalizationInfo::LanguageTag(each));
        // Fit is tested first, so a text gets at most one line for each language. A block shrunk
        // to size 30 at scale 0.5 is reported as 15.0 pixels.
        if (!label.Block().Whole()) {
            problems_.push_back(fmt::format("{}: {} in {} does not fit", place, key, language));
        } else if (!label.Readable()) {
            problems_.push_back(fmt::format(
                "{}: {} in {} shrinks to {:.1f} pixels, below the readable {}", place, key, language,
                label.Block().FontSize() * label.ShownScale(), kit::Label::kReadableFontSize));
        }
    }
    kit::Label::SetTextProvider(nullptr);
    kit::TextLanguage::Set("");
}

std::vector<std::string> LabelChecker::NameKeys(const std::string& place,
                                                const std::vector<std::string>& names) {
    std::vector<std::string> keys;
    for (const std::string& source : names) {
        if (source.find('*') != std::string::npos) {
            for (const auto& [key, row] : texts_) {
                // Keys come in the sorted order of texts_, and one already found through an
                // earlier source is not added again.
                if (MatchesKeyPattern(key, source) && std::ranges::count(keys, key) == 0) keys.push_back(key);
            }
            continue;
        }
        const RowsNamed named = RowsNamed::Parse(source);
        const auto table = tables_.find(named.table);
        if (table == tables_.end()) {
            problems_.push_back(fmt::format("{}: its names come from {}, which is no table", place, source));
            continue;
        }
        for (const SourceRow& row : table->second) {
            if (!IsOpen(row) || !named.Holds(row)) continue;
            for (const std::string_view column : kNameColumns) {
                const std::string key = row[column];
                if (!key.empty() && std::ranges::count(keys, key) == 0) keys.push_back(key);
            }
        }
    }
    return keys;
}

}  // namespace Tavrin::Content
