#include "engine/platform/Preferences.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Json.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

// The file is {"key": {"int": 1}, "other": {"string": "text"}}.
class Store {
public:
    Store() : path_(base::JoinPath(Application::DataFolder(), "preferences.json")) { Load(); }

    base::Json Get(std::string_view key, std::string_view kind) const { return values_[key][kind]; }
    bool Has(std::string_view key) const { return values_.Has(key); }

    void Set(std::string_view key, std::string_view kind, const base::Json& value) {
        if (Get(key, kind) == value) return;
        values_.Set(key, base::Json::Object({{std::string(kind), value}}));
        Save();
    }

    void Remove(std::string_view key) {
        if (values_.Remove(key)) Save();
    }

    void Clear() {
        values_.Clear();
        Save();
    }

    bool& WereReset() { return reset_; }
    std::string& Unsaved() { return unsaved_; }

private:
    void Load() {
        const std::optional<std::string> text = base::ReadFile(path_);
        if (!text) return;
        base::JsonError error{"not an object", 1, 1};
        const std::optional<base::Json> parsed = base::Json::Parse(*text, error);
        if (parsed && parsed->IsObject()) {
            values_ = *parsed;
            return;
        }
        // Moved aside, it is reported once, and what can be rescued from it is not overwritten.
        reset_ = true;
        const bool kept = base::RenameDurably(path_, path_ + ".damaged");
        Log::Error(fmt::format("{}: {}; using the default preferences{}", path_, error.ToString(),
                               kept ? " and keeping the file as .damaged" : ""));
    }

    // A file that cannot be written once most likely never can be in this run, so only the first failure
    // is kept for the player.
    void Save() {
        std::string error;
        if (base::WriteFileAtomic(path_, values_.ToString(), &error)) return;
        Log::Error("Cannot write the preferences: " + error);
        if (!writeFailed_) unsaved_ = error;
        writeFailed_ = true;
    }

    std::string path_;
    base::Json values_ = base::Json::Object();
    bool reset_ = false;
    bool writeFailed_ = false;
    std::string unsaved_;
};

Store& TheStore() {
    return base::FirstUse<Store>();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const base::Json value = TheStore().Get(key, kInt);
    return value ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const base::Json value = TheStore().Get(key, kFloat);
    return value ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const base::Json value = TheStore().Get(key, kString);
    return value ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    TheStore().Set(key, kInt, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // As a double it is written with enough digits to read back exactly.
    TheStore().Set(key, kFloat, static_cast<double>(value));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    TheStore().Set(key, kString, value);
}

bool Preferences::HasKey(std::string_view key) {
    return TheStore().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    TheStore().Remove(key);
}

void Preferences::DeleteAll() {
    TheStore().Clear();
}

bool Preferences::WereReset() {
    return TheStore().WereReset();
}

void Preferences::ForgetReset() {
    TheStore().WereReset() = false;
}

std::string Preferences::TakeWriteFailure() {
    return std::exchange(TheStore().Unsaved(), {});
}

}  // namespace engine
