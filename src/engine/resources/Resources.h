#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Json.h"
#include "engine/scene/Ref.h"

namespace engine {

// A name that a template gives to something kept elsewhere, for the content checker to look up.
struct AssetUse {
    std::string kind;  // "sprite", "texture", "sound", "text", "template", "skeleton", ...
    std::string name;
    std::string place;  // File and node path.
};

// What reading a template turned up.
struct TemplateReport {
    std::vector<std::string> problems;  // Each names its file and node path.
    std::vector<AssetUse> assets;
};

// Finds content by resource path: a path below one of the content folders, without its extension.
// docs/templates.md describes the template format.
class Resources {
public:
    // The template at content/templates/<path>.json, read once. A missing one gives null; a malformed one
    // also logs an error.
    static Ref<SceneObject> LoadTemplate(std::string_view path);
    // Answers in the next frame, unless the callback's owner is gone by then.
    static void LoadTemplateAsync(std::string path, base::Delegate<void(Ref<SceneObject>)> done);
    static bool HasTemplate(std::string_view path);
    // Makes a template known without a file. It takes the place of any other at that path.
    static void AddTemplate(std::string path, base::Json definition);
    static void RemoveTemplate(std::string_view path);
    // The template's JSON with its includes, styles and parameters written out. Absent when there is none.
    static base::Json ExpandedTemplate(std::string_view path);
    // Reads a template afresh, and reports rather than logs.
    static TemplateReport InspectTemplate(std::string_view path);
    static std::vector<std::string> TemplatePaths();

    // The text of content/text/<path>.json or .txt.
    static std::optional<std::string> LoadText(std::string_view path);
    static void AddText(std::string path, std::string text);

    // The file <root>/<folder>/<path><extension> of the first root that has one.
    static std::optional<std::filesystem::path> FindFile(std::string_view folder, std::string_view path,
                                                         std::initializer_list<std::string_view> extensions);
    // The folders that are searched, in order: those added, content/, and what the build made.
    static std::vector<std::filesystem::path> Roots();
    static void AddRoot(std::filesystem::path root);
};

}  // namespace engine
