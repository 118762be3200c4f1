/*
 * Turns a resource path into JSON, text or a built object tree, and keeps what it has parsed and
 * built in one shared Store. A template goes from Definition through the expander, which calls
 * back for includes and styles, to the reader, which builds the tree and then fills in its fields.
 * What was added in memory wins over files, and among files the earliest root wins. Adding content
 * affects later loads; trees already built at other paths stay as they are.
 */
#include "engine/resources/Resources.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/resources/Paths.h"
#include "engine/resources/TemplateExpander.h"
#include "engine/resources/TemplateReader.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

using base::Json;
using Problems = std::vector<std::string>;
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

constexpr std::string_view kTemplateFolder = "templates";
constexpr std::string_view kStyleFolder = "styles/";
// These exist only to be included, and need not be complete on their own.
constexpr std::string_view kFragmentFolder = "parts/";

// A null Ref in `templates` records a path that gave no tree, which spares a second search.
// `styles` stays unset until a template first asks for one.
struct Store {
    std::vector<std::filesystem::path> roots = {Paths::Content(), Paths::StreamingAssets()};
    ByPath<Json> added;
    ByPath<Json> parsed;
    ByPath<Ref<SceneObject>> templates;
    ByPath<std::string> texts;
    std::optional<ByPath<Json>> styles;
};

Store& State() {
    return base::FirstUse<Store>();
}

std::string FileOf(std::string_view path) {
    return fmt::format("{}/{}.json", kTemplateFolder, path);
}

// A set, so a path that several roots have comes up once, and the order does not depend on the
// roots.
std::set<std::string> AllTemplateFiles() {
    std::set<std::string> paths;
    for (const auto& root : State().roots) {
        const std::string folder = root / kTemplateFolder;
        for (const std::string& file : base::ListFiles(folder, true)) {
            if (!file.ends_with(".json")) continue;
            paths.insert(std::filesystem::path(file).lexically_relative(folder).replace_extension());
        }
    }
    return paths;
}

// An absent result with no new problem means that there is no such file, and the caller decides
// what that means. JSON that does not parse is not cached, so the next call reports it again.
Json Definition(std::string_view path, Problems& problems) {
    Store& store = State();
    if (const auto added = store.added.find(path); added != store.added.end()) return added->second;
    if (const auto parsed = store.parsed.find(path); parsed != store.parsed.end()) return parsed->second;

    const auto file = Resources::FindFile(kTemplateFolder, path, {".json"});
    if (!file) return {};
    base::JsonError error;
    const std::optional<Json> json = Json::Parse(base::ReadFile(*file).value_or(""), error);
    if (!json) {
        problems.push_back(FileOf(path) + ": " + error.ToString());
        return {};
    }
    return store.parsed[std::string(path)] = *json;
}

Json Style(const std::string& name, Problems& problems) {
    auto& styles = State().styles;
    if (!styles) {
        styles.emplace();
        for (const std::string& path : AllTemplateFiles()) {
            if (!path.starts_with(kStyleFolder)) continue;
            for (const auto& [key, style] : Definition(path, problems).Members()) {
                // The paths are sorted, so of two styles with one name the one from the earlier
                // path stays. Problems go to whichever caller first needed a style.
                if (key != "note" && !styles->emplace(key, style).second) {
                    problems.push_back(fmt::format("{}: the style {} is already defined", FileOf(path), key));
                }
            }
        }
    }
    const auto found = styles->find(name);
    return found == styles->end() ? Json() : found->second;
}

Json Expand(std::string_view path, Problems& problems) {
    const Json definition = Definition(path, problems);
    if (!definition) return {};
    const TemplateExpander::Library library = {
        .include = [&](const std::string& included) { return Definition(included, problems); },
        .style = [&](const std::string& name) { return Style(name, problems); },
    };
    return TemplateExpander(library, FileOf(path), problems).Expand(definition, base::FileName(path));
}

// `root` is set before the fields are read, so that templates may refer to each other.
void Read(std::string_view path, Ref<SceneObject>& root, TemplateReport& report) {
    const Json expanded = Expand(path, report.problems);
    if (!expanded) return;
    TemplateReader reader(FileOf(path), report);
    root = &reader.BuildTree(expanded);
    reader.ReadFields();
}

// The path is taken by value because the routine outlives the call that starts it.
Routine LoadNextFrame(std::string path, base::Delegate<void(Ref<SceneObject>)> done) {
    co_await NextFrame();
    if (done) done(Resources::LoadTemplate(path));
}

}  // namespace

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    auto& templates = State().templates;
    const auto known = templates.find(path);
    if (known != templates.end()) return known->second;

    TemplateReport report;
    // The entry is made before reading, so a template whose fields lead back to this path finds
    // the tree in progress instead of building it again. References into a std::map survive the
    // insertions that nested loads make.
    Ref<SceneObject>& root = templates[std::string(path)];
    Read(path, root, report);
    if (!report.problems.empty()) Log::Error(base::Join(report.problems, "\n"));
    return root;
}

void Resources::LoadTemplateAsync(std::string path, base::Delegate<void(Ref<SceneObject>)> done) {
    StartDetached(LoadNextFrame(std::move(path), std::move(done)));
}

bool Resources::HasTemplate(std::string_view path) {
    return State().added.contains(path) || FindFile(kTemplateFolder, path, {".json"});
}

void Resources::AddTemplate(std::string path, Json definition) {
    // This has to come before `path` is moved from. It also destroys a tree built from an earlier
    // definition, so the next load builds a new one.
    RemoveTemplate(path);
    State().added[std::move(path)] = std::move(definition);
}

void Resources::RemoveTemplate(std::string_view path) {
    State().added.erase(std::string(path));
    // The entry leaves the map before its tree is destroyed. If a file has the same path, the next
    // load uses that.
    if (const auto loaded = State().templates.extract(std::string(path))) DestroyImmediate(loaded.mapped());
}

Json Resources::ExpandedTemplate(std::string_view path) {
    Problems problems;
    const Json expanded = Expand(path, problems);
    if (!problems.empty()) Log::Error(base::Join(problems, "\n"));
    return expanded;
}

TemplateReport Resources::InspectTemplate(std::string_view path) {
    TemplateReport report;
    Ref<SceneObject> root;
    Read(path, root, report);
    // Read says nothing about a missing file, so without this the report would look like a
    // success.
    if (!root && report.problems.empty()) report.problems.push_back(FileOf(path) + ": there is no such file");
    DestroyImmediate(root);
    return report;
}

std::vector<std::string> Resources::TemplatePaths() {
    std::vector<std::string> paths;
    for (const std::string& path : AllTemplateFiles()) {
        if (!path.starts_with(kStyleFolder) && !path.starts_with(kFragmentFolder)) paths.push_back(path);
    }
    return paths;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (const auto added = State().texts.find(path); added != State().texts.end()) return added->second;
    const auto file = FindFile("text", path, {".json", ".txt"});
    return file ? base::ReadFile(*file) : std::nullopt;
}

void Resources::AddText(std::string path, std::string text) {
    State().texts[std::move(path)] = std::move(text);
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view folder, std::string_view path,
                                                         std::initializer_list<std::string_view> extensions) {
    for (const auto& root : State().roots) {
        const std::optional<std::string> stem = base::ConfinePath((root / folder).string(), path);
        // A path that cannot be confined to the folder ends the search; the remaining roots are
        // not tried.
        if (!stem) return std::nullopt;
        // All extensions are tried in one root before the next: with a.txt in the first root and
        // a.json in the second, "a" gives a.txt.
        for (const std::string_view extension : extensions) {
            const std::string file = *stem + std::string(extension);
            if (base::FileExists(file)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> Resources::Roots() {
    return State().roots;
}

void Resources::AddRoot(std::filesystem::path root) {
    Store& store = State();
    store.roots.insert(store.roots.begin(), std::move(root));
    // The new root goes first and may hide files already parsed, so these caches are dropped. Of
    // the trees only the null ones are forgotten, since their paths may have a file now; built
    // trees stay valid for whoever refers to them.
    store.styles.reset();
    store.parsed.clear();
    std::erase_if(store.templates, [](const auto& entry) { return !entry.second; });
}

}  // namespace engine
