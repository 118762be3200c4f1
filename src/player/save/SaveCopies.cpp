#include "player/save/SaveCopies.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>
#include <stdexcept>

#include "base/Files.h"
#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveFiles.h"

namespace Tavrin {
namespace {

constexpr const char* kWriteAheadEndings[] = {"-wal", "-shm"};
// An encrypted save is whole pages of at least 512 bytes, and its first kilobyte reads as random bytes, in
// which nearly every byte value shows. A file of zeros, of text or of one repeated byte does not.
constexpr size_t kSmallestPage = 512;
constexpr size_t kSample = 1024;
constexpr size_t kLeastDistinctBytes = 200;
constexpr size_t kByteValues = 256;

bool LooksEncrypted(const std::string& file) {
    const std::optional<std::string> bytes = base::ReadFile(file);
    if (!bytes || bytes->size() < kSample || bytes->size() % kSmallestPage != 0) return false;
    std::bitset<kByteValues> seen;
    for (const unsigned char byte : std::string_view(*bytes).substr(0, kSample)) seen.set(byte);
    return seen.count() >= kLeastDistinctBytes;
}

bool RefusesKey(const std::string& file, const std::string& key) {
    try {
        SQLiteConnection(file, key, SQLiteConnection::Access::ReadOnly).UserVersion();
        return false;
    } catch (const SQLiteException& failure) {
        return failure.IsUnreadable();
    }
}

}  // namespace

SaveCopies::SaveCopies(std::string save, std::string key) : save_(std::move(save)), key_(std::move(key)) {}

std::vector<std::string> SaveCopies::Candidates() const {
    const std::string folder = base::FolderOf(save_);
    std::vector<std::string> candidates = {base::JoinPath(folder, "backup"), save_ + ".tmp"};
    // The names are dates, so the last is the newest.
    std::vector<std::string> daily = base::ListFiles(base::JoinPath(folder, "daily"));
    candidates.insert(candidates.end(), daily.rbegin(), daily.rend());
    return candidates;
}

bool SaveCopies::Any() const {
    return std::ranges::any_of(Candidates(), base::FileExists);
}

bool SaveCopies::IsSound(const std::string& copy) const {
    if (!base::FileExists(copy)) return false;
    try {
        SQLiteConnection connection(copy, key_, SQLiteConnection::Access::ReadOnly);
        return connection.IntegrityProblems().empty() && !DataService::VersionIn(connection).empty();
    } catch (const SQLiteException& failure) {
        engine::Log::Warning(fmt::format("The copy {} is not sound: {}", copy, failure.what()));
        return false;
    }
}

void SaveCopies::KeepAsideWriteAheadLog() const {
    for (const char* ending : kWriteAheadEndings) {
        const std::string log = save_ + ending;
        if (!base::FileExists(log)) continue;
        engine::Log::Warning(
            fmt::format("Moved {}, which the game never writes, to {}", log, KeepAside(log)));
    }
}

std::optional<Restoration> SaveCopies::Restore(const std::string& damage) const {
    const std::vector<std::string> candidates = Candidates();
    const auto sound =
        std::ranges::find_if(candidates, [&](const std::string& copy) { return IsSound(copy); });
    if (sound == candidates.end()) return std::nullopt;

    Restoration restoration{.copy = WithinFolder(*sound), .damage = damage};
    if (base::FileExists(save_)) restoration.keptAs = WithinFolder(KeepAside(save_));
    // SQLite would play a journal left beside the save into the copy.
    if (const std::string journal = SaveFiles::JournalOf(save_); base::FileExists(journal)) {
        KeepAside(journal);
    }
    SaveFiles::Copy(*sound, save_);
    engine::Log::Warning(
        fmt::format("Restored {} from {} ({})", save_, *sound, damage.empty() ? "it was missing" : damage));
    return restoration;
}

bool SaveCopies::KeyOpensNone() const {
    std::vector<std::string> files = Candidates();
    files.push_back(save_);
    std::erase_if(files, [](const std::string& file) { return !base::FileExists(file); });
    return !files.empty() && std::ranges::all_of(files, [&](const std::string& file) {
        return LooksEncrypted(file) && RefusesKey(file, key_);
    });
}

std::string SaveCopies::KeepAside(const std::string& file) const {
    const std::string stem =
        base::JoinPath(base::JoinPath(base::FolderOf(save_), "aside"),
                       base::FileName(file) + engine::Clock::Now().ToString("-yyyyMMdd-HHmmss"));
    std::string kept = stem;
    for (int again = 2; base::FileExists(kept); ++again) kept = fmt::format("{}-{}", stem, again);
    base::CreateFolders(base::FolderOf(kept));
    if (std::string error; !base::RenameDurably(file, kept, &error)) throw std::runtime_error(error);
    return kept;
}

std::string SaveCopies::WithinFolder(const std::string& path) const {
    return path.substr(base::FolderOf(save_).size() + 1);
}

}  // namespace Tavrin
