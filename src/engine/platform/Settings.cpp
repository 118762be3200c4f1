#include "engine/platform/Settings.h"

#include <map>
#include <mutex>
#include <optional>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/resources/Paths.h"

namespace engine {
namespace {

class Store {
public:
    Store() {
        const std::string text = base::ReadFile(Settings::File()).value_or("");
        for (const std::string& line : base::SplitLines(base::WithoutByteOrderMark(text))) ReadLine(line);
    }

    std::optional<std::string> Find(std::string_view key) const {
        const std::lock_guard lock(mutex_);
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional(found->second);
    }

    void Override(std::string_view key, std::string_view value) {
        const std::lock_guard lock(mutex_);
        values_[std::string(key)] = value;
    }

    std::vector<Settings::Entry> All() const {
        const std::lock_guard lock(mutex_);
        return {values_.begin(), values_.end()};
    }

private:
    // A value runs to the end of its line, since addresses and Base64 keys may hold "=".
    void ReadLine(std::string_view line) {
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || line.starts_with('[') || line.starts_with(';')) return;
        values_[base::Trim(line.substr(0, equals))] = base::Trim(line.substr(equals + 1));
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace

bool Settings::Has(std::string_view key) {
    return base::FirstUse<Store>().Find(key).has_value();
}

std::string Settings::Get(std::string_view key, std::string_view fallback) {
    const std::string value = base::FirstUse<Store>().Find(key).value_or("");
    return value.empty() ? std::string(fallback) : value;
}

void Settings::Set(std::string_view key, std::string_view value) {
    base::FirstUse<Store>().Override(key, value);
}

std::vector<Settings::Entry> Settings::All() {
    return base::FirstUse<Store>().All();
}

std::string Settings::File() {
    return (Paths::Content() / "appconfig.ini").string();
}

}  // namespace engine
