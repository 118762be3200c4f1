#include "engine/render/Art.h"

#include <fmt/format.h>

#include <map>
#include <memory>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Json.h"
#include "engine/Log.h"
#include "engine/render/PictureFile.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

constexpr std::string_view kSidecarName = "sprites.json";
constexpr int kLongestAliasChain = 8;

template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

std::string_view WithoutExtension(std::string_view path) {
    for (const std::string_view extension : {".svg", ".png"}) {
        if (path.ends_with(extension)) return path.substr(0, path.size() - extension.size());
    }
    return path;
}

// Knows every picture's file, and opens each when it is first asked for.
class Library {
public:
    Library() {
        const std::vector<std::filesystem::path> roots = Resources::Roots();
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) AddFolder(*root / "art");
    }

    // The language's form of a sprite wins over the sprite, at each step of an alias chain.
    const Texture* Sprite(std::string_view name) {
        for (int step = 0; step <= kLongestAliasChain; ++step) {
            if (!language_.empty()) {
                if (const Texture* form = Named(fmt::format("{}.{}", name, language_))) return form;
            }
            if (filesByStem_.contains(name)) return Named(name);
            const auto alias = aliases_.find(name);
            if (alias == aliases_.end()) break;
            name = alias->second;
        }
        return nullptr;
    }

    void SetLanguage(std::string_view language) {
        if (language == language_) return;
        language_ = language;
        ++languageChanges_;
    }

    int LanguageChanges() const { return languageChanges_; }

    const Texture* AtPath(std::string_view path) {
        const auto file = filesByPath_.find(WithoutExtension(path));
        return file == filesByPath_.end() ? nullptr : Open(file->second);
    }

    std::vector<std::string> StemsStartingWith(std::string_view prefix) const {
        std::vector<std::string> stems;
        auto file = filesByStem_.lower_bound(prefix);
        for (; file != filesByStem_.end() && file->first.starts_with(prefix); ++file)
            stems.push_back(file->first);
        return stems;
    }

private:
    // A picture of the name itself wins over an alias, so drawing the real one retires its stand-in.
    const Texture* Named(std::string_view name) {
        for (int step = 0; step <= kLongestAliasChain; ++step) {
            if (const auto file = filesByStem_.find(name); file != filesByStem_.end())
                return Open(file->second);
            const auto alias = aliases_.find(name);
            if (alias == aliases_.end()) break;
            name = alias->second;
        }
        return nullptr;
    }

    // Its pictures win over those already known.
    void AddFolder(const std::string& folder) {
        for (const std::string& file : base::ListFiles(folder, true)) {
            if (base::FileName(file) == kSidecarName) ReadSidecar(file);
            const std::string_view stemPath = WithoutExtension(file);
            if (stemPath.size() == file.size()) continue;
            filesByStem_[base::FileName(stemPath)] = file;
            filesByPath_[std::string(stemPath.substr(stemPath.find_first_not_of('/', folder.size())))] = file;
        }
    }

    const Texture* Open(const std::string& file) {
        const auto [entry, isNew] = opened_.try_emplace(file);
        if (isNew) entry->second = OpenPictureFile(file, borders_[base::FileStem(file)]);
        return entry->second.get();
    }

    void ReadSidecar(const std::string& file) {
        base::JsonError error;
        const std::optional<base::Json> entries = base::Json::Parse(base::ReadFile(file).value_or(""), error);
        if (!entries) {
            Log::Error(fmt::format("{}: {}", file, error.ToString()));
            return;
        }
        for (const auto& [name, entry] : entries->Members()) {
            if (!ReadEntry(name, entry)) {
                Log::Error(fmt::format("{}: \"{}\" needs an alias, or a border of four numbers", file, name));
            }
        }
    }

    bool ReadEntry(const std::string& name, const base::Json& entry) {
        if (entry["alias"].IsString()) {
            aliases_[name] = entry["alias"].AsString();
            return true;
        }
        const base::Json border = entry["border"];
        if (!border.IsArray() || border.Size() != 4) return false;
        borders_[name] = {border[0].AsFloat(), border[1].AsFloat(), border[2].AsFloat(), border[3].AsFloat()};
        return true;
    }

    ByName<std::string> filesByStem_;
    ByName<std::string> filesByPath_;
    ByName<std::string> aliases_;
    ByName<Border> borders_;
    ByName<std::unique_ptr<Texture>> opened_;  // Null for a malformed file, so that it is reported once.
    std::string language_;
    int languageChanges_ = 0;
};

}  // namespace

const Texture* Art::FindSprite(std::string_view name) {
    return base::FirstUse<Library>().Sprite(name);
}

const Texture* Art::FindTexture(std::string_view path) {
    return base::FirstUse<Library>().AtPath(path);
}

void Art::SetLanguage(std::string_view language) {
    base::FirstUse<Library>().SetLanguage(language);
}

int Art::LanguageChanges() {
    return base::FirstUse<Library>().LanguageChanges();
}

std::vector<std::string> Art::SpritesStartingWith(std::string_view prefix) {
    return base::FirstUse<Library>().StemsStartingWith(prefix);
}

}  // namespace engine
